/*
 * Flattens the object trees of the shown canvases into one list of spots, parents before children.
 * On the way down a spot gathers the areas, fading, shading and clipping of its ancestors, so a
 * reader of the list needs no tree. What is drawn last comes last, so a touch is sought from the
 * back.
 */
#include "engine/ui/walk.h"

#include "engine/core/objects/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/painter.h"

namespace ui {
namespace {

constexpr float pressedShade = 0.84f;

template <class T>
const T* enabled(const Object& object)
{
    const T* component = object.tryGet<T>();
    return component && component->isEnabled() ? component : nullptr;
}

// `spot` is a copy, so what an object adds to it reaches its descendants but not its siblings.
void collect(const Object& object, Spot spot, std::vector<Spot>& spots)
{
    if (const Box* box = object.tryGet<Box>())
        spot.area = box->areaWithin(spot.area);
    if (const Group* group = enabled<Group>(object))
        spot.tint.a *= group->alpha;
    if (const Button* button = enabled<Button>(object); button && button->isPressed())
        spot.tint = spot.tint.shaded(pressedShade);
    // Comes after the box step, since a mask clips to its own area. Nested masks leave only their
    // overlap.
    if (enabled<Mask>(object))
        spot.clip = overlapOf(spot.clip, spot.area.bounds());

    for (const auto& component : object.components()) {
        spot.graphic = component->isEnabled() ? dynamic_cast<Graphic*>(component.get()) : nullptr;
        if (spot.graphic)
            spots.push_back(spot);
    }
    // A child with a canvas of its own is skipped, since `shownGraphics` walks each shown canvas
    // by itself.
    for (const Object* child : object.children()) {
        if (child->isActive() && !child->tryGet<Canvas>())
            collect(*child, spot, spots);
    }
}

}

std::vector<Spot> shownGraphics()
{
    std::vector<Spot> spots;
    for (const Canvas* canvas : Canvas::allShown())
        collect(canvas->object(), {nullptr, canvas->area(), canvas->area().bounds(), colors::white}, spots);
    return spots;
}

Object* topmostAt(const std::vector<Spot>& spots, Vec2 pixel)
{
    const auto found =
        std::find_if(spots.rbegin(), spots.rend(), [&](const Spot& spot) { return spot.catches(pixel); });
    return found == spots.rend() ? nullptr : &found->graphic->object();
}

}
