#pragma once

#include "engine/render/picture.h"
#include "engine/ui/graphics/graphic.h"

#include <vector>

struct TextLayout;

namespace gfx {
class Texture;
}

namespace ui {

/// The part that two rectangles share; of no size when there is none.
Rect overlapOf(const Rect& a, const Rect& b);
/// One of the nine patches between four cuts each way, counted from the lower left.
Rect ninth(const Vec2 (&cuts)[4], int patch);

/// A rounded rectangle; lengths are in its area's units.
struct Shape {
    Color top, bottom;
    float radius = 0;
    float stroke = 0; ///< Above 0, only a rim of this width.
    float blur = 0;   ///< Above 0, a shadow: its edge fades over this much each way, and its middle is left out.
};

/// Gathers flat shapes, pictures and text, and sends them to the graphics device in as few calls as keep their order.
class Painter {
public:
    /// In pixels. What is turned is not cut by it, only dropped when wholly outside.
    Rect clip{-1e6f, -1e6f, 2e6f, 2e6f};
    /// Multiplies every colour.
    Color tint = colors::white;
    /// The target's pixels in one pixel of the areas.
    float fineness = 1;

    void shape(const Area& area, const Shape& shape);
    /// Fills `part` of the area with `region`, given in shares of the texture.
    void picture(const Area& area, const Rect& part, gfx::Texture& texture, const Rect& region, Color color);
    void text(const Area& area, const TextLayout& layout, Color color, const Outline& outline);

    /// Draws what has been gathered into the bound target, and forgets it.
    void finish(const Mat4& pixelsToClip);

private:
    enum class Brush { Solid, Flat, Rounded, Glyph, Picture };

    struct Vertex {
        Vec2 position;
        Vec2 source; ///< In the texture, or from a corner's centre.
        Vec3 edge;   ///< Where the ink ends, how sharply, and where a rim ends inside.
        gfx::Pixel color;
    };

    struct Quad {
        Brush brush;
        Rect part, source;
        Color top, bottom;
        Vec3 edge;
        gfx::Texture* texture = nullptr;
        float slant = 0;
    };

    struct Batch {
        Brush brush;
        gfx::Texture* texture;
        Vec2 low, high;
        std::vector<Vertex> vertices;
    };

    void glyphs(const Area& area, const TextLayout& layout, Color color, float spread);
    void add(const Area& area, const Quad& quad);
    Batch& batchFor(const Quad& quad, Vec2 low, Vec2 high);

    std::vector<Batch> batches_;
};

}
