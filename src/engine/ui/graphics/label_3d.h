#pragma once

#include "engine/render/renderer.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphics/graphic.h"

/// Text in the world, in its object's xy plane and read looking along its +z. It is centred on the object.
class Label3D : public gfx::CustomRenderer {
public:
    std::string text;
    TextStyle style{.size = 24, .fit = TextFit::Overflow};
    /// The object's units in one unit of `style.size`, `room` and the outline's width.
    float unitsPerPoint = 0.1f;
    /// What the text is aligned in and, if its style says so, fitted to.
    Vec2 room{0, 0};
    Color ink = colors::white;
    ui::Outline outline;
    /// Drawn over whatever stands in front of it.
    bool isOverlay = false;

    void draw(const gfx::View& view) override;

private:
    CachedLayout layout_;
};
