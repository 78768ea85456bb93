// Turns the pointer into presses, drags and taps on the controls.

#include "engine/core/objects/object.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/inspect.h"
#include "engine/ui/toolkit.h"

namespace ui {
namespace {

// In canvas units.
constexpr float dragThreshold = 14;
constexpr float wheelStep = 90;

/// From a press to its release.
struct Touch {
    Ref<Control> control;
    Ref<ScrollView> view;
    Vec2 start, last;
    bool isDragging = false;
    bool isScrolling = false;
};

// The one touch in progress. It is empty between touches, and its control is also empty after a
// cancel.
Touch touch;

ScrollView* viewAround(const Object* touched, Vec2 point)
{
    for (; touched; touched = touched->parent()) {
        ScrollView* view = touched->tryGet<ScrollView>();
        if (view && view->isEnabled() && view->viewport && view->viewport->area().contains(point))
            return view;
    }
    return nullptr;
}

void cancelControl()
{
    // The control is cleared before it is told, so it cannot be cancelled twice or released
    // afterwards.
    if (const Ref<Control> control = std::exchange(touch.control, nullptr))
        control->onCancel();
}

void press(Vec2 point)
{
    cancelControl();
    const Object* touched = touchTarget(point).get();
    Control* control = Control::over(touched);
    if (control != InputField::focused())
        InputField::dropFocus();

    // A control that is not interactive is left out and hears nothing, yet the view round it can
    // still be scrolled.
    touch = {control && control->isInteractive ? control : nullptr, viewAround(touched, point), point, point};
    if (touch.view)
        touch.view->grab();
    if (touch.control)
        touch.control->onPress(point);
}

void drag(Vec2 point)
{
    const Vec2 moved = point - touch.start;
    // The threshold is turned into pixels: at a scale of 1.5, 14 units are 21 pixels.
    if (!touch.isDragging && length(moved) > dragThreshold * Canvas::areaFor(Canvas::usualReference).across.x) {
        touch.isDragging = true;
        // Decided once, as the drag sets off, and kept until release. Cancelling the control means
        // that a scroll never ends in a click.
        touch.isScrolling = touch.view && !(touch.control && touch.control->keepsDrag(moved));
        if (touch.isScrolling)
            cancelControl();
    }
    if (!touch.isDragging)
        return;

    if (touch.isScrolling && touch.view)
        touch.view->dragBy(point.y - touch.last.y);
    else if (touch.control)
        touch.control->onDrag(point);
    // Not reached below the threshold, so the first scroll step covers the whole way from the
    // start.
    touch.last = point;
}

void release(Vec2 point)
{
    // Emptied before the callbacks, so they find no touch in progress.
    const Touch ended = std::exchange(touch, {});
    if (ended.view)
        ended.view->letGo();
    if (ended.control)
        ended.control->onRelease(point, ended.control == Control::over(touchTarget(point).get()));
}

}

Control* Control::over(const Object* touched)
{
    for (; touched; touched = touched->parent()) {
        if (Control* control = touched->tryGet<Control>(); control && control->isEnabled())
            return control;
    }
    return nullptr;
}

void dispatchTouches()
{
    const input::Pointer& pointer = input::pointer();
    // Comes before the pointer is read, so that a control hidden or switched off during a touch
    // gets a cancel rather than a drag or release.
    if (touch.control && !(touch.control->isShown() && touch.control->isInteractive))
        cancelControl();

    if (pointer.pressed)
        press(pointer.position);
    else if (pointer.held || (pointer.released && pointer.position != touch.last))
        drag(pointer.position);
    if (pointer.released)
        release(pointer.position);

    if (pointer.wheel != 0) {
        if (ScrollView* view = viewAround(touchTarget(pointer.position).get(), pointer.position))
            view->scrollBy(-pointer.wheel * wheelStep);
    }
}

}
