#include "menus/widgets/stand_aside.h"

#include "engine/core/objects/object.h"
#include "engine/ui/box.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/painter.h"
#include "engine/ui/inspect.h"
#include "menus/widgets/followers.h"

#include <algorithm>

namespace {

bool isAnyShown(const std::vector<Ref<Object>>& crowded)
{
    return std::ranges::any_of(crowded, [](const Ref<Object>& other) { return other && other->isActive(); });
}

bool isWithin(const Object& object, const Object& ancestor)
{
    for (const Object* at = &object; at; at = at->parent())
        if (at == &ancestor)
            return true;
    return false;
}

/// The list that moves the control beneath a window, where the list is longer than that window.
const ui::ScrollView* scrollingList(const Object& control)
{
    for (const Object* at = control.parent(); at; at = at->parent()) {
        const ui::ScrollView* view = at->tryGet<ui::ScrollView>();
        if (view && view->content && isWithin(control, view->content->object()))
            return view->range() > 0 ? view : nullptr;
    }
    return nullptr;
}

/// How much a place would cover, by kinds in the order in which they matter. Rows count only by whether any are
/// covered: which of them is a matter of the order of the places, the first of which lie at a list's foot, where the
/// rows that a list opens on stay free.
struct Cover {
    float ways = 0, buttons = 0, rows = 0;

    bool isNone() const { return ways <= 0 && buttons <= 0 && rows <= 0; }
    bool operator<(const Cover& other) const
    {
        if (ways != other.ways)
            return ways < other.ways;
        if (buttons != other.buttons)
            return buttons < other.buttons;
        return (rows > 0) < (other.rows > 0);
    }
};

float areaUnder(const Rect& notice, const Rect& thing)
{
    const Rect under = ui::overlapOf(notice, thing);
    return under.width * under.height;
}

}

void GUIStandAside::start()
{
    const ui::Box& box = *object().get<ui::Box>();
    ownPlace_ = {box.anchorMin, box.anchorMax, box.offsetMin, box.offsetMax};
    ownLandscape_ = box.landscape;
}

void GUIStandAside::update()
{
    std::size_t where = isAnyShown(crowded) ? 1 : 0;
    for (std::size_t i = 0; where == 0 && i < others.size(); ++i)
        where = isAnyShown(others[i].crowded) ? i + 2 : 0;
    if (where != where_) {
        where_ = where;
        spareTaken_ = 0;
        putIn(0);
    }
    keepClearOfControls();
}

// Shown again, it looks for room from its own place on.
void GUIStandAside::onDisable()
{
    if (spareTaken_ != 0) {
        spareTaken_ = 0;
        putIn(0);
    }
}

void GUIStandAside::putIn(std::size_t choice)
{
    ui::Box& box = *object().get<ui::Box>();
    if (choice > 0) {
        box.setPlace(spare[choice - 1].portrait);
        box.landscape = spare[choice - 1].landscape;
    } else {
        box.setPlace(where_ == 0 ? ownPlace_ : where_ == 1 ? portrait : others[where_ - 2].portrait);
        box.landscape = where_ == 0 ? ownLandscape_ : where_ == 1 ? landscape : others[where_ - 2].landscape;
    }
}

void GUIStandAside::keepClearOfControls()
{
    if (spare.empty() || !object().isActive())
        return;
    // A list that scrolls counts by its window rather than by its rows, so that its cover holds still as they move. Its
    // scroll bar is a button like any other. The veil behind a menu, which closes it by a tap anywhere, lies under
    // every place and counts for none.
    std::vector<Rect> wayRects, buttons, lists;
    std::vector<const ui::ScrollView*> listsSeen;
    for (const ui::ShownObject& shown : ui::shownObjects()) {
        if (!shown.isTappable || isWithin(*shown.object, object()) || shown.object->tryGet<GUIVeil>())
            continue;
        const Object& control = *shown.object;
        if (std::ranges::any_of(ways, [&control](const Ref<Object>& way) { return way.get() == &control; }))
            wayRects.push_back(shown.visibleRect);
        else if (const ui::ScrollView* view = scrollingList(control)) {
            if (std::ranges::find(listsSeen, view) == listsSeen.end()) {
                listsSeen.push_back(view);
                lists.push_back(ui::areaOf(view->viewport->object()).bounds());
            }
        } else
            buttons.push_back(shown.visibleRect);
    }

    // Each place is measured where the notice would rest in it, wherever its slide has it now.
    ui::Box& box = *object().get<ui::Box>();
    const Vec2 slid = box.position;
    box.position = {};
    const auto coverIn = [&](std::size_t choice) {
        putIn(choice);
        const Rect notice = box.area().bounds();
        Cover cover;
        for (const Rect& way : wayRects)
            cover.ways += areaUnder(notice, way);
        for (const Rect& button : buttons)
            cover.buttons += areaUnder(notice, button);
        for (const Rect& list : lists)
            cover.rows += areaUnder(notice, list);
        return cover;
    };
    std::size_t best = spareTaken_;
    Cover least = coverIn(best);
    for (std::size_t choice = 0; !least.isNone() && choice <= spare.size(); ++choice) {
        if (const Cover cover = coverIn(choice); cover < least) {
            least = cover;
            best = choice;
        }
    }
    putIn(best);
    box.position = slid;
    spareTaken_ = best;
}
