/*
 * Fits canvas units to the screen and keeps the list of enabled canvases, which allShown sorts for
 * its callers.
 */
#include "engine/ui/canvas.h"

#include "engine/system/screen.h"

namespace ui {
namespace {

std::vector<Ref<Canvas>> shownCanvases;

}

Area Canvas::areaFor(Vec2 referenceSize)
{
    const Vec2 pixels = screen::size();
    const float byLongSide = std::max(pixels.x, pixels.y) / std::max(referenceSize.x, referenceSize.y);
    // A screen that is slimmer than the reference gains length rather than losing width.
    const float byShortSide = std::min(pixels.x, pixels.y) / std::min(referenceSize.x, referenceSize.y);
    // On 1080 by 2400 pixels the reference 720 by 1280 gives 1.875 and 1.5; the smaller makes the
    // canvas 720 by 1600 units.
    const float scale = std::min(byLongSide, byShortSide);
    return {pixels / scale, {0, 0}, {scale, 0}, {0, scale}};
}

std::vector<Canvas*> Canvas::allShown()
{
    std::vector<Canvas*> all;
    for (const Ref<Canvas>& canvas : shownCanvases) {
        if (canvas)
            all.push_back(canvas.get());
    }
    // Canvases of equal order stay in the order they were enabled.
    std::ranges::stable_sort(all, {}, &Canvas::order);
    return all;
}

void Canvas::onEnable()
{
    shownCanvases.emplace_back(this);
}

void Canvas::onDisable()
{
    std::erase(shownCanvases, Ref<Canvas>(this));
}

}
