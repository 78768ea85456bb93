/*
 * Each widget reads the state of others every frame and moves its own alpha, position or size
 * towards what that state asks for. Nothing is announced to them, so a change shows at their next
 * update. Fades and slides are scaled by the frame time and so take the same time at any frame
 * rate.
 */
#include "menus/widgets/followers.h"

#include "engine/core/clocks.h"
#include "engine/core/objects/object.h"
#include "engine/ui/box.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/painter.h"
#include "menus/widgets/button.h"
#include "menus/widgets/move.h"
#include "shell/globals/global_colors.h"

#include <algorithm>

namespace {

constexpr float veilSeconds = 0.3f;
constexpr float switchSeconds = 0.12f;

// Where a notice rests once it has slid in, so that the two make way before they meet rather than as they do.
Rect restingBounds(Object& notice)
{
    ui::Box& box = *notice.get<ui::Box>();
    const Vec2 slid = box.position;
    // Position zero counts as the resting place. The box is put there only for the measurement and
    // then back, so a slide under way is not disturbed.
    box.position = {};
    const Rect bounds = box.area().bounds();
    box.position = slid;
    return bounds;
}

}

void GUIVeil::start()
{
    image_ = object().get<ui::Image>();
    // The alpha set in the scene becomes the full one, and the veil starts clear.
    fullAlpha_ = std::exchange(image_->color.a, 0);
}

void GUIVeil::update()
{
    const bool isUp = panel->isShown() && panel->currentSide == g_ScreenSide::CENTER;
    // Scaled by the full alpha, so any veil takes 0.3 seconds: at 0.6, a frame of 0.03 seconds
    // changes it by 0.06, a tenth.
    const float step = fullAlpha_ * clocks::frameTime() / veilSeconds;
    image_->color.a = maths::moveTowards(image_->color.a, isUp ? fullAlpha_ : 0, step);
    // Touches pass again as soon as the panel is no longer up, while the veil is still fading.
    image_->catchesTouches = isUp;
    image_->setEnabled(image_->color.a > 0);
}

void GUIFillGap::update()
{
    const ui::Area canvas = ui::areaOf(*object().parent());
    // With the top at 1080, a reach of 100 and 2 pixels per unit, the foot is at 880, and a sheet
    // whose top is at 900 counts as covered.
    const float foot = canvas.bounds().yMax() - reach * canvas.pixelsPerUnit();
    const bool isOverSheet = std::ranges::any_of(sheets, [foot](const Ref<Object>& sheet) {
        return sheet && sheet->isActive() && ui::areaOf(*sheet).bounds().yMax() > foot;
    });
    object().get<ui::Box>()->position.y = above->isActive() && !crowded->isActive() && !isOverSheet ? 0 : height;
}

void GUIMakeWay::start()
{
    ui::Group* group = object().tryGet<ui::Group>();
    group_ = group ? *group : object().add<ui::Group>();
    if (GUIMove_Script* slide = object().tryGet<GUIMove_Script>())
        slide_ = *slide;
}

void GUIMakeWay::update()
{
    const Rect own = restingBounds(object());
    const bool isUnderMenu =
        std::ranges::any_of(menus, [](const Ref<Object>& menu) { return menu && menu->isActive(); });
    const bool isUnderNotice = std::ranges::any_of(notices, [&own](const Ref<Object>& notice) {
        const Rect across = notice && notice->isActive() ? ui::overlapOf(restingBounds(*notice), own) : Rect{};
        return across.width > 0 && across.height > 0;
    });
    group_->alpha = maths::moveTowards(group_->alpha, isUnderMenu || isUnderNotice ? 0.0f : 1.0f,
                                       clocks::frameTime() / veilSeconds);
    // Under a menu it keeps its own time, as the player chose to look elsewhere. A notice leaves by itself, so waiting
    // for one, until it has come back whole, ends with it.
    waitsForNotice_ = isUnderNotice || (waitsForNotice_ && !isUnderMenu && group_->alpha < 1);
    // Called in every frame of the wait, so the notice's time on show starts over only once it is
    // whole again.
    if (slide_ && waitsForNotice_)
        slide_->restartWait();
}

void GUIFitToRows::lateUpdate()
{
    ui::Box& ground = *object().get<ui::Box>();
    ground.pivot.y = 1;
    // With a viewport of 500 and a `leastRoom` of 100, spare room of 300 shortens the ground by
    // 300, but 450 only by 400. A negative value, from too many rows, leaves it at full length.
    // The pivot at the top makes it shrink from below.
    ground.sizeOffset.y = -maths::clamp(view->spareRoom(), 0.0f, view->viewport->size().y - leastRoom);
}

void GUISwitch::start()
{
    track_ = object().get<ui::Image>();
}

void GUISwitch::update()
{
    float& x = knob->box().position.x;
    x = maths::moveTowards(x, button->state == g_ButtonState::ON ? travel : 0,
                           travel * clocks::frameTime() / switchSeconds);
    // The colour follows the knob's place, not the button's state, so both arrive together.
    // `travel` is the divisor and must not be 0.
    track_->color = maths::lerp(Game_GlobalVar::ColorBlack, Game_GlobalVar::ColorQuaternary, x / travel);
}

void GUIChosenMark::start()
{
    button_ = object().get<GUIButton_Script>();
}

void GUIChosenMark::lateUpdate()
{
    mark->setActive(button_->state == g_ButtonState::HIGHLIGHTED);
}
