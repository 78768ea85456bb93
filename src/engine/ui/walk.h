#pragma once

#include "engine/ui/graphics/graphic.h"

#include <vector>

namespace ui {

/// A shown graphic, with all that its ancestors do to it.
struct Spot {
    Graphic* graphic;
    Area area;
    Rect clip; ///< In pixels: the screen and the masks above.
    Color tint;

    bool catches(Vec2 pixel) const { return graphic->catchesTouches && clip.contains(pixel) && area.contains(pixel); }
};

/// Every shown graphic of every canvas, in the order of drawing.
std::vector<Spot> shownGraphics();

/// The object of the last of them that catches a touch at that pixel; null when none does.
Object* topmostAt(const std::vector<Spot>& spots, Vec2 pixel);

}
