#include "menus/widgets/stand_aside.h"

#include "engine/core/objects/object.h"
#include "engine/ui/box.h"

#include <algorithm>

void GUIStandAside::start()
{
    const ui::Box& box = *object().get<ui::Box>();
    ownPlace_ = {box.anchorMin, box.anchorMax, box.offsetMin, box.offsetMax};
    ownLandscape_ = box.landscape;
}

void GUIStandAside::update()
{
    const bool isCrowded =
        std::ranges::any_of(crowded, [](const Ref<Object>& other) { return other && other->isActive(); });
    if (isCrowded == isAside_)
        return;

    isAside_ = isCrowded;
    ui::Box& box = *object().get<ui::Box>();
    box.setPlace(isAside_ ? portrait : ownPlace_);
    box.landscape = isAside_ ? landscape : ownLandscape_;
}
