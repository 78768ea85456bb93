#include "menus/widgets/stand_aside.h"

#include "engine/core/objects/object.h"
#include "engine/ui/box.h"

#include <algorithm>

namespace {

bool isAnyShown(const std::vector<Ref<Object>>& crowded)
{
    return std::ranges::any_of(crowded, [](const Ref<Object>& other) { return other && other->isActive(); });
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
    if (where == where_)
        return;

    where_ = where;
    ui::Box& box = *object().get<ui::Box>();
    box.setPlace(where == 0 ? ownPlace_ : where == 1 ? portrait : others[where - 2].portrait);
    box.landscape = where == 0 ? ownLandscape_ : where == 1 ? landscape : others[where - 2].landscape;
}
