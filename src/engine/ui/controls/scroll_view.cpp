/*
 * Scrolls content behind a viewport and keeps a bar in step with it. Drags, the wheel and the
 * glide all end in scrollBy, which changes only the value; lateUpdate then measures the content
 * and places it. When there is a bar, its value is the one that counts, so moving the handle moves
 * the view too.
 */
#include "engine/ui/controls/scroll_view.h"

#include "engine/core/clocks.h"
#include "engine/core/objects/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/text.h"

namespace ui {
namespace {

constexpr float marginBelow = 12;
constexpr float smallestHandle = 0.08f;
constexpr float speedKeptAfterASecond = 0.04f;
constexpr float slowestGlide = 12;

// The lowest pixel of what can be seen below an object. Transparent holders count only by what they hold.
float lowestPixel(const Object& parent, const Area& parentArea)
{
    // Starts at the parent's top, so a parent with nothing to see returns just that.
    float lowest = parentArea.bounds().yMax();
    for (const Object* child : parent.children()) {
        if (!child->isActiveSelf())
            continue;
        const Box* box = child->tryGet<Box>();
        const Area area = box ? box->areaWithin(parentArea) : parentArea;
        const Graphic* graphic = child->tryGet<Graphic>();
        const Text* text = dynamic_cast<const Text*>(graphic);
        if (!graphic || !graphic->isEnabled() || graphic->color.a <= 0) {
            const float within = lowestPixel(*child, area);
            // A holder whose result is still its own top holds nothing visible and is left out.
            lowest = within < area.bounds().yMax() ? std::min(lowest, within) : lowest;
        } else if (text && text->style.fit == TextFit::Flow) {
            // Flowing text counts down to its last laid-out line, not to the foot of its box.
            lowest = std::min(lowest, area.toPixels({0, area.size.y - text->layoutIn(area.size).extent.y}).y);
        } else {
            lowest = std::min(lowest, area.bounds().yMin());
        }
    }
    return lowest;
}

}

void ScrollBar::setValue(float value)
{
    const float before = value_;
    setValueSilently(value);
    if (value_ != before)
        onChange(value_);
}

void ScrollBar::setValueSilently(float value)
{
    if (!std::isnan(value))
        value_ = maths::clamp01(value);
}

void ScrollBar::lateUpdate()
{
    if (Group* group = object().tryGet<Group>())
        group->alpha = handleShare < 1 ? 1 : 0;
    if (!handle)
        return;
    // With value 0.5 and a share of 0.2 the handle runs from 0.4 to 0.6.
    handle->anchorMin.y = value_ * (1 - handleShare);
    handle->anchorMax.y = handle->anchorMin.y + handleShare;
}

float ScrollBar::handleCentreAt(Vec2 point) const
{
    const Area way = areaOf(handle ? *handle->object().parent() : object());
    return way.toLocal(point).y / way.size.y - grip_;
}

void ScrollBar::onPress(Vec2 point)
{
    // handleCentreAt subtracts the grip, so the old one must go before measuring. A press on the
    // handle then holds it where it was touched; a press elsewhere brings its centre there.
    grip_ = 0;
    const float fromCentre = handleCentreAt(point) - (value_ * (1 - handleShare) + handleShare / 2);
    if (std::abs(fromCentre) <= handleShare / 2)
        grip_ = fromCentre;
    else
        onDrag(point);
}

void ScrollBar::onDrag(Vec2 point)
{
    // The division undoes the handle's placement, and a full handle would make it a division by
    // zero.
    if (handleShare < 1)
        setValue((handleCentreAt(point) - handleShare / 2) / (1 - handleShare));
}

float ScrollView::range() const
{
    const float hidden = -spareRoom();
    return hidden > 1 ? hidden + marginBelow : 0;
}

float ScrollView::spareRoom() const
{
    if (!viewport || !content)
        return 0;
    const Area window = viewport->area();
    const float sparePixels = lowestPixel(content->object(), content->area()) - window.bounds().yMin();
    // The content's own shift has raised its lowest pixel, so taking it off gives the same answer
    // however far the view is scrolled.
    return sparePixels / window.pixelsPerUnit() - content->position.y;
}

void ScrollView::setValue(float value)
{
    value_ = maths::clamp01(value);
    if (bar)
        bar->setValue(value_);
}

void ScrollView::scrollBy(float units)
{
    if (const float way = range(); way > 0)
        setValue(value() - units / way);
}

void ScrollView::grab()
{
    isHeld_ = true;
    speed_ = 0;
}

void ScrollView::dragBy(float pixels)
{
    const float units = pixels / viewport->area().pixelsPerUnit();
    speed_ = maths::lerp(speed_, units / clocks::frameTime(), 0.6f);
    scrollBy(units);
}

void ScrollView::lateUpdate()
{
    if (!viewport || !content)
        return;
    if (!isHeld_ && std::abs(speed_) > slowestGlide) {
        scrollBy(speed_ * clocks::frameTime());
        // The power of the frame time makes the glide fade alike at any frame rate.
        speed_ *= std::pow(speedKeptAfterASecond, clocks::frameTime());
    }

    const float way = range();
    content->position.y = (1 - value()) * way;
    if (bar) {
        const float window = viewport->size().y;
        // A window of 400 with 600 to scroll gives a share of 0.4; the minimum keeps the handle
        // large enough to hold in long lists.
        bar->handleShare = way > 0 ? std::max(window / (window + way), smallestHandle) : 1;
    }
}

void ScrollView::onDisable()
{
    speed_ = 0;
    isHeld_ = false;
}

}
