#pragma once

#include "engine/ui/box.h"
#include "engine/ui/controls/control.h"

namespace ui {

/// Chooses a number by a drag along its track or a tap on it.
class Slider : public Control {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    /// The way from the least value to the greatest, and its two children that show the value.
    Ref<Box> track, fill, handle;

    Listeners<float> onChange;
    /// When the pointer lets go of it.
    Listeners<> onLetGo;

    float value() const { return value_; }
    /// Keeps the value in range, and tells the listeners if it has changed.
    void setValue(float value);
    void setValueSilently(float value);

    void lateUpdate() override;
    bool keepsDrag(Vec2 direction) const override { return std::abs(direction.x) >= std::abs(direction.y); }
    void onDrag(Vec2 point) override;
    void onRelease(Vec2 point, bool isOver) override;

private:
    float value_ = 0;
};

}
