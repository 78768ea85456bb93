#include "menus/widgets/stand_aside.h"

#include "engine/core/objects/object.h"
#include "engine/ui/box.h"
#include "engine/ui/graphics/painter.h"
#include "engine/ui/inspect.h"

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
    std::vector<Rect> controls;
    for (const ui::ShownObject& shown : ui::shownObjects())
        if (shown.isTappable && !isWithin(*shown.object, object()))
            controls.push_back(shown.visibleRect);

    // Each place is measured where the notice would rest in it, wherever its slide has it now.
    ui::Box& box = *object().get<ui::Box>();
    const Vec2 slid = box.position;
    box.position = {};
    const auto coverIn = [&](std::size_t choice) {
        putIn(choice);
        const Rect notice = box.area().bounds();
        float area = 0;
        for (const Rect& control : controls) {
            const Rect under = ui::overlapOf(notice, control);
            area += under.width * under.height;
        }
        return area;
    };
    std::size_t best = spareTaken_;
    float least = coverIn(best);
    for (std::size_t choice = 0; least > 0 && choice <= spare.size(); ++choice) {
        if (const float area = coverIn(choice); area < least) {
            least = area;
            best = choice;
        }
    }
    putIn(best);
    box.position = slid;
    spareTaken_ = best;
}
