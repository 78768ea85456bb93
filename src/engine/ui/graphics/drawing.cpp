// Draws what the canvases show.

#include "engine/system/screen.h"
#include "engine/ui/graphics/painter.h"
#include "engine/ui/toolkit.h"
#include "engine/ui/walk.h"

namespace ui {
namespace {

// Shadows, outlines and text that overflows reach beyond a rectangle, so only what is well outside is passed over.
bool isWorthPainting(const Spot& spot)
{
    const Rect bounds = spot.area.bounds();
    const float reach = 48 * spot.area.pixelsPerUnit();
    return spot.tint.a * spot.graphic->color.a > 0 && bounds.yMax() + reach > spot.clip.yMin() &&
           bounds.xMin() - reach < spot.clip.xMax() && bounds.xMax() + reach > spot.clip.xMin();
}

}

void draw(Size pixels)
{
    const Vec2 screenSize = screen::size();
    Painter painter;
    painter.fineness = pixels.y / screenSize.y;
    for (const Spot& spot : shownGraphics()) {
        if (!isWorthPainting(spot))
            continue;
        painter.clip = spot.clip;
        painter.tint = spot.tint;
        spot.graphic->paint(painter, spot.area);
    }
    painter.finish(glm::ortho(0.0f, screenSize.x, 0.0f, screenSize.y));
}

}
