#pragma once

#include "engine/core/objects/component.h"
#include "engine/ui/place.h"

#include <optional>

namespace ui {

/// A rectangle as it lies on the screen. Its own coordinates are canvas units from its lower left.
struct Area {
    Vec2 size;
    Vec2 origin;       ///< In pixels.
    Vec2 across{1, 0}; ///< The pixels of one unit to the right.
    Vec2 up{0, 1};     ///< The pixels of one unit upwards.

    Vec2 toPixels(Vec2 point) const { return origin + across * point.x + up * point.y; }
    /// Not a number when the area is scaled to nothing.
    Vec2 toLocal(Vec2 pixel) const;
    bool contains(Vec2 pixel) const { return Rect{0, 0, size.x, size.y}.contains(toLocal(pixel)); }
    /// The upright rectangle of pixels round it.
    Rect bounds() const;
    float pixelsPerUnit() const { return length(up); }
    /// Neither turned nor mirrored.
    bool isUpright() const { return across.y == 0 && up.x == 0 && across.x > 0 && up.y > 0; }
};

/// The rectangle of an interface object, worked out whenever it is asked for. The object's local scale and its turn
/// about z apply about the pivot; its position in space plays no part.
class Box : public Component {
public:
    // As in `Place`.
    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{1, 1};
    Vec2 offsetMin{0, 0};
    Vec2 offsetMax{0, 0};
    /// Replaces the four above while the screen is wider than high.
    std::optional<Place> landscape;

    /// The anchored position: how far the rectangle is moved from its place, in canvas units.
    Vec2 position{0, 0};
    /// Added to the width and height, about the pivot.
    Vec2 sizeOffset{0, 0};
    /// Shares of its own size.
    Vec2 pivot{0.5f, 0.5f};

    explicit Box(const Place& place = {}) { setPlace(place); }

    void setPlace(const Place& place);
    /// Sets both anchors and clears both offsets.
    void setAnchors(Vec2 low, Vec2 high) { setPlace({low, high}); }

    /// In canvas units, before scaling.
    Vec2 size() const { return area().size; }
    Area area() const;
    Area areaWithin(const Area& parent) const;

    /// The pivot, in pixels of the screen.
    Vec2 screenPoint() const;
    /// Sets `position` so that the pivot lies on that pixel.
    void moveToScreenPoint(Vec2 pixel);
};

/// Where an object lies on the screen. One without a `Box` fills its parent.
Area areaOf(const Object& object);

}
