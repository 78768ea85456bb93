/*
 * Small independent widgets that set anchors, scroll values, scale or visibility, some once at
 * start and others by checking global state every frame.
 */
#include "menus/widgets/layout.h"

#include "engine/core/clocks.h"
#include "engine/core/objects/object.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/image.h"
#include "shell/globals/global_vars.h"

namespace {

constexpr float autoScrollSeconds = 60;

}

void GUIOrientationAnchor_Script::start()
{
    const ui::Box& box = *object().get<ui::Box>();
    anchorMin_p = box.anchorMin;
    anchorMax_p = box.anchorMax;
    // Chosen for each axis separately: landscape (0, 0.5) with portrait (0.2, 0.3) becomes (0.2,
    // 0.5). The portrait anchors must have been read first.
    anchorMin_l = mix(anchorMin_l, anchorMin_p, equal(anchorMin_l, Vec2(0)));
    anchorMax_l = mix(anchorMax_l, anchorMax_p, equal(anchorMax_l, Vec2(0)));
    apply();
}

void GUIOrientationAnchor_Script::update()
{
    if (allowEditing || portrait != Game_GlobalVar::screenPortrait)
        apply();
}

void GUIOrientationAnchor_Script::apply()
{
    ui::Box& box = *object().get<ui::Box>();
    portrait = Game_GlobalVar::screenPortrait;
    box.anchorMin = portrait ? anchorMin_p : anchorMin_l;
    box.anchorMax = portrait ? anchorMax_p : anchorMax_l;
}

void GUIScreenMove_Script::start()
{
    object().get<ui::Box>()->position = {0, 0};
}

void GUIScrollbar::onEnable()
{
    // The first enabling comes before the start and keeps the value from the scene.
    if (autoReset && hasStarted())
        object().get<ui::ScrollBar>()->setValue(1);
}

void GUIScrollbar::update()
{
    if (!autoScroll)
        return;
    ui::ScrollBar& bar = *object().get<ui::ScrollBar>();
    // The top is 1, so the value runs down; a frame of 0.03 seconds takes off 0.0005.
    bar.setValue(bar.value() - clocks::frameTime() / autoScrollSeconds);
}

void GUISlider_Script::update()
{
    if (!debugOnly)
        return;
    ui::Slider& slider = *object().get<ui::Slider>();
    // `isInteractive` doubles as the memory of the last mode, so the scale is touched only when
    // the two differ.
    if (std::exchange(slider.isInteractive, Game_GlobalVar::debug) != Game_GlobalVar::debug)
        object().setLocalScale(Vec3(Game_GlobalVar::debug ? 1 : 0));
}

void GUIHideOnPause::update()
{
    if (Game_GlobalVar::gamePaused)
        object().setActive(false);
}

void GUIRowStripe::start()
{
    const Object* row = object().parent();
    if (!row->parent())
        return;
    const std::vector<Object*>& rows = row->parent()->children();
    // Counted from 0, so the first, third and fifth rows lose their stripe. It is decided once,
    // and rows moved later keep theirs.
    if ((std::ranges::find(rows, row) - rows.begin()) % 2 == 0)
        object().get<ui::Image>()->color.a = 0;
}
