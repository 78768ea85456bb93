#pragma once

#include "engine/render/texture.h"
#include "engine/ui/graphics/graphic.h"

namespace ui {

/// A sprite tinted by `color`, nine-sliced if it has a border; without a sprite, a rectangle of that colour.
class Image : public Graphic {
public:
    gfx::SpriteRef sprite;
    /// The sprite is centred at its own proportions instead of being stretched.
    bool keepsAspect = false;
    /// The share of the width that is drawn, from the left.
    float fillAmount = 1;

    // The rectangle's looks, in canvas units. A radius of half the height or more makes a pill or a disc.
    float cornerRadius = 0;
    float stroke = 0; ///< Above 0, only a rim of this width is drawn.
    float shadow = 0; ///< How far a soft shadow spreads.
    /// Multiplies the colour more and more towards the lower edge.
    Color tintBelow = colors::white;

    explicit Image(Color tint = colors::white, gfx::SpriteRef picture = {});

    void paint(Painter& painter, const Area& area) const override;
};

/// A whole texture, such as one that a camera draws into. Without one it draws nothing.
class RawImage : public Graphic {
public:
    gfx::TextureRef texture;
    bool keepsAspect = false;

    explicit RawImage(gfx::TextureRef picture = {}, Color tint = colors::white);

    void paint(Painter& painter, const Area& area) const override;
};

/// A line through points, with round ends and joints, that thins and fades towards its first point like a comet.
class Streak : public Graphic {
public:
    std::vector<Vec2> points; ///< Canvas units from the rectangle's lower left.
    float width = 16;

    void paint(Painter& painter, const Area& area) const override;
};

}
