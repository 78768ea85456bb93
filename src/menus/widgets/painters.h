#pragma once

// The widgets that carry the palette to what is drawn.

#include "engine/core/objects/component.h"
#include "engine/render/picture.h"

namespace gfx {
class MeshRenderer;
}

namespace ui {
class Image;
}

/// Which of the five colours of the scheme a painter follows.
enum class SchemeColor { None, Primary, Secondary, Tertiary, Quaternary, Quinary };

/// Paints the image on its object in a colour of the scheme.
class GUIColorScheme : public Component {
public:
    SchemeColor scheme;
    /// Painted while `scheme` is `None`; at first the image's own colour.
    Color color_forced;
    /// A wholly transparent scheme colour is painted faintly, or else opaque.
    bool showBkgWhenTransparent = false;
    bool forceSolidBkg = false;
    /// The button on the same object is showing a highlight, so nothing is painted.
    bool GUIButtonOverride = false;

    explicit GUIColorScheme(SchemeColor follows = SchemeColor::Primary) : scheme(follows) {}

    Color determineColor() const;
    /// 1 (primary) to 5 (quinary); any other number is none.
    void setScheme(int number = 1);
    void forceColor(Color color, float alpha = 1);
    /// Back to what the scene chose.
    void revertColor();

    void onCreate() override;
    void update() override;

private:
    Ref<ui::Image> image;
    SchemeColor init_color = SchemeColor::None;
    Color color_init;
};

/// Paints the mesh renderers on its object: in `color`, a colour of the scheme or one of the home team's kit.
class GUIColorMaterial : public Component {
public:
    Color color;
    SchemeColor scheme = SchemeColor::None;
    /// In a match: the home team's first colour, or else its second. Outside one, the colour it began with.
    bool use_HomeTeam_Color = false;
    bool use_HomeTeam_Color_A02 = false;
    /// Keeps the opacity that `color` had at first.
    bool use_OriginalAlpha = true;

    explicit GUIColorMaterial(Color initial = colors::white) : color(initial) {}

    /// Stops following the scheme and takes that colour, or without one the colour it began with.
    void resetOverrideColor(std::optional<Color> replacement = {});
    /// Paints now rather than in its next frame.
    void updateColor();

    void onCreate() override;
    void update() override;

private:
    Color color_init;
    Color color_target;
};

/// Paints a gradient into the vertices of its object's mesh, of which it takes a copy.
class GUIColorMesh : public Component {
public:
    Color color_01, color_02;
    /// The gradient runs from 0 to 1 along the mesh's y, or else its z; with neither, all is `color_01`.
    bool lerp_color_02_y_axis = false;
    bool lerp_color_02_z_axis = false;
    /// `color_02` is at 0.
    bool reverse_axis = true;

    void updateColor();

    void start() override;
    void update() override;

private:
    Ref<gfx::MeshRenderer> renderer_;
    Color color_01_init, color_02_init;
};
