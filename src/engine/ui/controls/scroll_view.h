#pragma once

#include "engine/ui/box.h"
#include "engine/ui/controls/control.h"

namespace ui {

/// An upright bar whose value runs from 1 at the top to 0 at the bottom.
class ScrollBar : public Control {
public:
    /// Runs up and down in its parent.
    Ref<Box> handle;
    /// The handle's share of that way. At 1 there is nothing to scroll, and a `Group` on the bar's object fades it out.
    float handleShare = 0.2f;

    Listeners<float> onChange;

    float value() const { return value_; }
    /// Keeps the value from 0 to 1, and tells the listeners if it has changed.
    void setValue(float value);
    void setValueSilently(float value);

    void lateUpdate() override;
    void onPress(Vec2 point) override;
    bool keepsDrag(Vec2) const override { return true; }
    void onDrag(Vec2 point) override;

private:
    float handleCentreAt(Vec2 point) const;

    float value_ = 1;
    float grip_ = 0; ///< From the handle's centre to where it is held, as a share of the way.
};

/// Moves `content` up and down behind `viewport`, as far as the lowest thing shown in it. A drag or the wheel inside
/// the viewport scrolls; a drag glides on after it is let go.
class ScrollView : public Component {
public:
    static constexpr int updateOrder = -1; ///< Before its bar.

    Ref<Box> viewport, content;
    /// Follows the view, and moves it when its value is set. There need not be one.
    Ref<ScrollBar> bar;

    /// How far the content can move, in canvas units.
    float range() const;
    /// How much of the viewport is left below the content; negative when that is too long for it.
    float spareRoom() const;
    /// From 1 at the top to 0 at the bottom.
    float value() const { return bar ? bar->value() : value_; }
    void setValue(float value);
    /// Moves the content up by that many canvas units.
    void scrollBy(float units);

    void grab();
    void dragBy(float pixels);
    void letGo() { isHeld_ = false; }

    void lateUpdate() override;
    void onDisable() override;

private:
    float value_ = 1;
    float speed_ = 0; ///< Canvas units a second.
    bool isHeld_ = false;
};

}
