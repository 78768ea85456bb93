/*
 * A press on a continue button and the step that waits for it meet in one latch,
 * `Game_GlobalVar::gameContinue`. A handler slides its button out and sets the latch; the waiting
 * step calls `checkGameContinue`, which takes and clears it. Before it looks at the latch, that
 * call slides a missing button back in. The press on the screen stands apart: it ends a replay and
 * leaves the latch alone.
 */
#include "menus/actions/continue_buttons.h"

#include "menus/actions/click.h"
#include "menus/widgets/move.h"
#include "presentation/replay/replay.h"
#include "screens/dialogs.h"
#include "screens/tutorial_panels.h"
#include "screens/visibility.h"
#include "shell/debug_log.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"

namespace GUI_OnClick {
namespace {

using namespace GUI_Manager;

/// So that the last touch of the move that scored does not skip its replay.
constexpr int unskippableReplayFrames = 15;

void pressContinue(const Ref<GUIMove_Script>& button)
{
    if (isLeaving(button))
        return;

    Clicked();
    slideOut(button);
    Game_GlobalVar::gameContinue = true;
}

void bringBackIfLost(const Ref<GUIMove_Script>& button, std::string_view name)
{
    const bool isOff = !isShown(button);
    // At rest anywhere but in its end place. A button that is still sliding, in or out, is left to
    // finish.
    const bool isParked = !button->isMoving && button->pos != button->pos01_end;
    if (!isOff && !isParked)
        return;

    Debug_Log::Out(4, Debug_Log::RED, "GUI_OnClick.checkGameContinue: {} not {} ERROR!", name,
                   isOff ? "enabled" : "visible");
    slideIn(button);
}

}

void OnClick_Continue()
{
    pressContinue(Button_Continue_Move);
}

void OnClick_Continue_High()
{
    pressContinue(Button_Continue_High_Move);
}

void OnClick_Continue_Restart()
{
    pressContinue(Button_Continue_Restart_Move);
}

void OnClick_Continue_Tutorial()
{
    pressContinue(Button_Continue_Tutorial_Move);
}

void OnClick_Continue_Screen()
{
    if (Soccer::State == Football::Game_State::REPLAY && !MP_Manager::Replay_Ball.empty() &&
        MP_Manager::replay_camera_countSkip > unskippableReplayFrames)
        MP_Manager::ReplayEnd();
}

bool checkGameContinue(bool buttonContinue, bool buttonTutorialContinue)
{
    if (buttonContinue)
        bringBackIfLost(Button_Continue_Move, "continue button");
    if (buttonTutorialContinue)
        bringBackIfLost(Button_Continue_Tutorial_Move, "continue tutorial button");

    // Reads and clears in one go, so that one press releases one step.
    if (!std::exchange(Game_GlobalVar::gameContinue, false))
        return false;

    // The latch does not tell which button set it, so the button that the step named is sent out
    // here.
    if (buttonContinue) {
        slideOut(Button_Continue_Move);
    } else if (buttonTutorialContinue) {
        slideOut(gui_Screen_Tutorial_ScreenText_Move);
        slideOut(Button_Continue_Tutorial_Move);
    }
    return true;
}

}
