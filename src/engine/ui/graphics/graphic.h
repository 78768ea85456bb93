#pragma once

#include "engine/core/color.h"
#include "engine/ui/box.h"

namespace ui {

class Painter;

/// A rim drawn round a text or a picture.
struct Outline {
    bool isOn = false;
    Color color = colors::black;
    float width = 2; ///< In the units of the thing it surrounds.
};

/// Something that is drawn in its object's rectangle while it is shown.
class Graphic : public Component {
public:
    Color color = colors::white;
    Outline outline;
    /// Whether a touch stops here. It does so however transparent the graphic is.
    bool catchesTouches = false;
    /// What this lies on. While that is too close to `color` to read it, a darker or lighter colour is drawn instead.
    Ref<Graphic> readableOn;

    /// The object's rectangle; an object without one is given one that fills its parent.
    Box& box() const;
    /// `color`, or what stands in for it on `readableOn`.
    Color drawnColor() const;

    virtual void paint(Painter& painter, const Area& area) const = 0;
};

}
