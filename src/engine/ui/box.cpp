/*
 * Works out where interface objects lie on the screen by climbing from each object to its parents
 * until a canvas, or the lack of a parent, gives the first area. Nothing is stored, so a change to
 * a parent shows at the next question. Turn and scale pass down through each area's two axes.
 */
#include "engine/ui/box.h"

#include "engine/core/objects/object.h"
#include "engine/system/screen.h"
#include "engine/ui/canvas.h"

namespace ui {
namespace {

Area areaAround(const Object& object)
{
    return object.parent() ? areaOf(*object.parent()) : Canvas::areaFor(Canvas::usualReference);
}

}

Vec2 Area::toLocal(Vec2 pixel) const
{
    return inverse(glm::mat2(across, up)) * (pixel - origin);
}

Rect Area::bounds() const
{
    // Half the extent along each pixel axis. A 100 by 50 area turned a quarter, one pixel to a
    // unit, reaches 25 across and 50 up from its centre.
    const Vec2 centre = toPixels(size / 2.0f);
    const Vec2 reach = (abs(across * size.x) + abs(up * size.y)) / 2.0f;
    return Rect::fromCorners(centre - reach, centre + reach);
}

void Box::setPlace(const Place& place)
{
    anchorMin = place.anchorMin;
    anchorMax = place.anchorMax;
    offsetMin = place.offsetMin;
    offsetMax = place.offsetMax;
}

Area Box::area() const
{
    return areaWithin(areaAround(object()));
}

Area Box::areaWithin(const Area& parent) const
{
    const bool isTurned = landscape && screen::size().x > screen::size().y;
    const Place place = isTurned ? *landscape : Place{anchorMin, anchorMax, offsetMin, offsetMax};
    const Vec2 low = place.anchorMin * parent.size + place.offsetMin;
    const Vec2 placedSize = place.anchorMax * parent.size + place.offsetMax - low;
    // Taken before sizeOffset is added, so that a change of size leaves the pivot where it is.
    const Vec2 pivotPixel = parent.toPixels(low + placedSize * pivot + position);

    const Quat turn = object().localRotation();
    const Vec3 scale = object().localScale();
    const glm::mat2 parentAxes(parent.across, parent.up);
    Area area{max(placedSize + sizeOffset, Vec2(0)),
              {},
              parentAxes * Vec2(turn * maths::right) * scale.x,
              parentAxes * Vec2(turn * maths::up) * scale.y};
    // The origin is still zero here, so toPixels gives just the way from the corner to the pivot.
    area.origin = pivotPixel - area.toPixels(area.size * pivot);
    return area;
}

Vec2 Box::screenPoint() const
{
    const Area own = area();
    return own.toPixels(own.size * pivot);
}

void Box::moveToScreenPoint(Vec2 pixel)
{
    const Area parent = areaAround(object());
    // A parent scaled to nothing has no inverse, and the position would become not a number.
    if (parent.pixelsPerUnit() > 0)
        position += parent.toLocal(pixel) - parent.toLocal(screenPoint());
}

Area areaOf(const Object& object)
{
    if (const Box* box = object.tryGet<Box>())
        return box->area();
    if (const Canvas* canvas = object.tryGet<Canvas>())
        return canvas->area();
    return areaAround(object);
}

}
