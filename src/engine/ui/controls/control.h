#pragma once

#include "engine/core/log.h"
#include "engine/core/maths.h"
#include "engine/core/objects/component.h"

#include <functional>
#include <vector>

namespace ui {

/// What a control calls when something happens to it. Capture no part of a template in a listener: its copies would
/// all act on the template.
template <class... Arguments>
class Listeners {
public:
    void add(std::function<void(Arguments...)> listener) { listeners_.push_back(std::move(listener)); }
    void clear() { listeners_.clear(); }

    void operator()(Arguments... arguments) const
    {
        for (const auto& listener : std::vector(listeners_))
            logging::guarded("an action of the interface", [&] { listener(arguments...); });
    }

private:
    std::vector<std::function<void(Arguments...)>> listeners_;
};

/// Something that answers the pointer. A touch goes to the nearest shown control at or above the graphic it lands on.
/// Points are pixels of the screen.
class Control : public Component {
public:
    /// A control that is not swallows its touches.
    bool isInteractive = true;

    /// The control that a touch on that object goes to; null when there is none.
    static Control* over(const Object* touched);

    virtual void onPress(Vec2 /*point*/) {}
    /// Whether a drag that sets off in this direction is its own, rather than that of the scroll view round it.
    virtual bool keepsDrag(Vec2 /*direction*/) const { return false; }
    virtual void onDrag(Vec2 /*point*/) {}
    /// `isOver` tells whether the pointer is still on the control.
    virtual void onRelease(Vec2 /*point*/, bool /*isOver*/) {}
    /// The touch has become a scroll, or the control has gone.
    virtual void onCancel() {}
};

}
