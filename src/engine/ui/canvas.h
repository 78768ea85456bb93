#pragma once

#include "engine/ui/box.h"

#include <vector>

namespace ui {

/// The root of an interface: it covers the screen, and the objects below it are drawn in order, parents first.
class Canvas : public Component {
public:
    static constexpr Vec2 usualReference{720, 1280};

    /// In canvas units: turned like the screen, this just fits into it.
    Vec2 referenceSize = usualReference;
    /// A higher canvas is drawn later and touched first.
    int order = 0;

    explicit Canvas(int drawOrder = 0) : order(drawOrder) {}

    /// Pixels in a canvas unit.
    float scaleFactor() const { return area().across.x; }
    /// In canvas units.
    Vec2 size() const { return area().size; }
    Area area() const { return areaFor(referenceSize); }
    static Area areaFor(Vec2 referenceSize);

    /// The shown canvases, lowest first.
    static std::vector<Canvas*> allShown();

    void onEnable() override;
    void onDisable() override;
};

/// Fades its object with everything below it.
class Group : public Component {
public:
    float alpha = 1;
};

/// Confines its object and everything below it to its rectangle, for drawing and for touches.
class Mask : public Component {};

}
