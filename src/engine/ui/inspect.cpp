/*
 * Reports what the interface shows and what a touch would meet. All of it starts from the list
 * that shownGraphics gives at the time of the call, so the answers describe that moment. Listing
 * the objects merges their graphics, and tests each control with the same lookup that controlAt
 * uses.
 */
#include "engine/ui/inspect.h"

#include "engine/core/objects/object.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/graphics/painter.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/walk.h"

namespace ui {
namespace {

Object* interactiveOver(const Object* touched)
{
    // A control that is not interactive gives null; the search does not go on to what lies beneath
    // it.
    const Control* control = Control::over(touched);
    return control && control->isInteractive ? &control->object() : nullptr;
}

void describeText(const Text& text, Vec2 room, ShownObject& shown)
{
    const TextLayout& layout = text.layoutIn(room);
    shown.text = text.style.hasMarkup ? withoutMarkup(text.text) : text.text;
    shown.textSize = layout.size;
    shown.isTextCut = layout.isCut;
    // Marks stacked on a letter, or the dots below an Arabic one, reach beyond the lines: what is drawn is judged.
    shown.textOverflows = layout.extent.x > room.x + 1 ||
                          (layout.extent.y > room.y + 1 && text.style.fit != TextFit::Flow) ||
                          (text.style.fit != TextFit::Overflow && !layout.isInkWithin(room, text.style.fit, 1));
}

}

std::vector<ShownObject> shownObjects()
{
    const std::vector<Spot> spots = shownGraphics();
    std::vector<ShownObject> all;
    for (const Spot& spot : spots) {
        Object& object = spot.graphic->object();
        const Rect visible = overlapOf(spot.area.bounds(), spot.clip);
        if (visible.width <= 0 || visible.height <= 0 || spot.tint.a <= 0)
            continue;
        // Graphics of one object that follow each other share an entry, which keeps the bounds of
        // the first one visible.
        if (all.empty() || all.back().object != &object)
            all.push_back({object, spot.area.bounds(), visible});

        // Tested at the middle of the visible part, so a control covered there by something else
        // counts as not tappable. The object's last visible graphic decides.
        if (object.tryGet<Control>())
            all.back().isTappable = interactiveOver(topmostAt(spots, visible.centre())) == &object;
        if (const Text* text = dynamic_cast<const Text*>(spot.graphic); text && !text->text.empty())
            describeText(*text, spot.area.size, all.back());
    }
    return all;
}

Ref<Object> touchTarget(Vec2 pixel)
{
    return topmostAt(shownGraphics(), pixel);
}

Ref<Object> controlAt(Vec2 pixel)
{
    return interactiveOver(touchTarget(pixel).get());
}

}
