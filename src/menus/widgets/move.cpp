/*
 * Slides a panel between a parking place off the screen and its resting place. `Move` sets the
 * state and the time span through `begin`; from then on `update` lets `advance` work out `pos`
 * from the clock and writes it to the box. Once at rest, a panel with `waitBeforeExitDuration`
 * starts its own exit, and `leave` switches the object off at the end.
 */
#include "menus/widgets/move.h"

#include "engine/core/clocks.h"
#include "engine/core/objects/stage.h"
#include "engine/system/screen.h"
#include "engine/ui/graphics/image.h"
#include "shell/audio_manager.h"
#include "shell/globals/global_vars.h"
#include "shell/helpers/easing.h"

namespace {

constexpr float parkingDistance = 1000;

Vec3 parkingPlace(g_ScreenSide side, float rowHeight)
{
    switch (side) {
    case g_ScreenSide::LEFT: return {-parkingDistance, rowHeight, 0};
    // On a screen 1920 wide this is 2920. Only sideways moves keep the row's height.
    case g_ScreenSide::RIGHT: return {screen::size().x + parkingDistance, rowHeight, 0};
    case g_ScreenSide::TOP: return {0, screen::size().y + parkingDistance, 0};
    case g_ScreenSide::BOTTOM: return {0, -parkingDistance, 0};
    default: return {};
    }
}

}

// Also done by the first `Move`: a row on a screen that has never been open is asked in before it has started.
void GUIMove_Script::prepare()
{
    if (std::exchange(isPrepared_, true))
        return;
    parent = stage::componentOf<ui::Image>(object());
    // Read before `place` below overwrites the position.
    const float rowHeight = isRow ? parent->box().position.y : 0;
    pos01_start = parkingPlace(screenSide, rowHeight);
    pos01_exit = parkingPlace(exitSide, rowHeight);
    // An end of zero counts as not set, and a row then rests at its own height.
    if (pos01_end == Vec3())
        pos01_end = {0, rowHeight, 0};
    place(pos01_start);
}

void GUIMove_Script::Move(bool direction, float waitBeforeMoveDuration, float duration)
{
    prepare();
    if (direction) {
        // Parked before it is activated, so that it isn't seen for a moment where it last stood.
        place(pos01_start);
        object().setActive(true);
    }
    moveDuration = duration;
    currentSide = direction ? g_ScreenSide::CENTER : screenSide;
    begin(direction, waitBeforeMoveDuration);
}

void GUIMove_Script::restartWait()
{
    // The exit counts from `pos01_time_end`, so moving that up to now starts the wait over: last
    // called at 10 with a wait of 2, the panel leaves after 12. An end still to come is kept.
    if (!isMoving && currentSide == g_ScreenSide::CENTER)
        pos01_time_end = std::max(pos01_time_end, clocks::now());
}

bool GUIMove_Script::OnExit()
{
    return Game_GlobalVar::FakeEvent_GUIMoveExit;
}

void GUIMove_Script::update()
{
    if (isMoving)
        advance();
    // `advance` stops interpolating once the time is up, so the exact resting place is set here.
    if (!isMoving && clocks::now() > pos01_time_end)
        pos = pos01_end;
    place(pos);

    if (waitBeforeExitDuration > 0 && clocks::now() > pos01_time_end + waitBeforeExitDuration && isShown()) {
        currentSide = exitSide;
        // Reuses the duration of the last `Move`. The new end time lies ahead, so the exit isn't
        // started again while it runs.
        begin(false, 0);
    }
}

void GUIMove_Script::begin(bool direction, float wait)
{
    isMoving = true;
    moveDirection = direction;
    pos01_time_start = clocks::now() + wait;
    pos01_time_end = pos01_time_start + moveDuration;
    AudioManager::playSound(direction ? AudioManager::soundFX_GUI_appear : AudioManager::soundFX_GUI_disappear);
}

void GUIMove_Script::advance()
{
    // Arriving doesn't clear this; `leave` does, so the pause lasts while the panel rests too.
    if (pauseMatchWhenMoving)
        Game_GlobalVar::gamePaused_GUIMove = true;

    if (clocks::now() < pos01_time_start) {
        pos = pos01_start;
        currentSide = screenSide;
    } else if (clocks::now() <= pos01_time_end) {
        // Without an exit side it leaves the way it came.
        const Vec3 away = exitSide == g_ScreenSide::NONE ? pos01_start : pos01_exit;
        pos = Game_GlobalFunc::move(moveDirection ? pos01_start : pos01_end, moveDirection ? pos01_end : away,
                                    pos01_time_start, pos01_time_end);
    } else {
        isMoving = false;
        if (!moveDirection)
            leave();
    }
}

void GUIMove_Script::leave()
{
    if (pauseMatchWhenMoving)
        Game_GlobalVar::gamePaused_GUIMove = false;
    if (callbackOnExit)
        Game_GlobalVar::FakeEvent_GUIMoveExit = true;
    object().setActive(false);
}

void GUIMove_Script::place(Vec3 position)
{
    // `update` writes `pos` to the box in every frame, so a position set on the box alone would be
    // lost.
    pos = position;
    parent->box().position = position;
}
