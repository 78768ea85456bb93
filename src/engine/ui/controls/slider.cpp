/*
 * Turns a point on the track into a value between the limits, and each lateUpdate places the fill
 * and handle by that value.
 */
#include "engine/ui/controls/slider.h"

namespace ui {

void Slider::setValue(float value)
{
    const float before = value_;
    setValueSilently(value);
    if (value_ != before)
        onChange(value_);
}

void Slider::setValueSilently(float value)
{
    if (!std::isnan(value))
        value_ = maths::clamp(wholeNumbers ? std::round(value) : value, minValue, maxValue);
}

void Slider::lateUpdate()
{
    const float share = maths::inverseLerp(minValue, maxValue, value_);
    if (fill)
        fill->anchorMax.x = share;
    if (handle)
        handle->anchorMin.x = handle->anchorMax.x = share;
}

void Slider::onDrag(Vec2 point)
{
    const Area area = track ? track->area() : areaOf(object());
    setValue(maths::lerp(minValue, maxValue, area.toLocal(point).x / area.size.x));
}

void Slider::onRelease(Vec2 point, bool)
{
    // Sets the value first, so that a tap without a drag counts and onLetGo listeners read the
    // final value.
    onDrag(point);
    onLetGo();
}

}
