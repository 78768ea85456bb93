/*
 * Handles presses on the buttons that lessons point at. Each press goes through endIfRunning,
 * which closes the lesson if it is running and saves that it is done. The help button then also
 * looks for a lesson to replay, which works only for lessons in the READY state.
 */
#include "menus/tutorial/button_lessons.h"

#include "engine/ui/image.h"
#include "menus/tutorial/tutorial.h"
#include "menus/widgets/button.h"
#include "screens/bars.h"
#include "screens/practice.h"
#include "screens/squad/ratings_screen.h"
#include "screens/squad/squad_screen.h"
#include "screens/squad/tactics_screen.h"
#include "screens/squad/transfers_screen.h"
#include "screens/tutorial_panels.h"
#include "screens/visibility.h"
#include "shell/game_state.h"
#include "shell/save/save_settings.h"

namespace Tutorial_Manager {
namespace {

using namespace GUI_Manager;

// `isDone` has to refer to a field of the saved settings, since the Save at the end is what makes
// it last. If the lesson is not running, nothing is changed or saved.
void endIfRunning(const Record& lesson, GUIButton_Script& flashingButton, bool& isDone)
{
    if (!isTutorialRunning(lesson))
        return;

    setState(lesson, g_TutorialState::READY);
    flashingButton.state = g_ButtonState::DEFAULT;
    hide(gui_Screen_Tutorial_Buttons, gui_Screen_Tutorial_Help, gui_Screen_Tutorial_ScreenText,
         Button_Continue_Tutorial);
    tutorial_timer = 0;
    tutorial_start = false;
    isDone = true;
    Soccer::saveSettings.Save();
}

void replayFittingLesson()
{
    // The order is the priority: with the tactics screen shown during a match, the formation
    // lesson is chosen before the controls. A lesson that fits but is not READY is passed over,
    // and the search goes on.
    const struct {
        bool fits;
        const Record& lesson;
    } candidates[] = {
        {isShown(gui_Screen_Tactics), tactics_formation},
        {isAnyShown(gui_Screen_Squad, gui_Screen_Squad_Ratings), squad},
        {isShown(gui_Screen_Transfers), transfers},
        {Soccer::State == Football::Game_State::IN_PROGRESS, controls},
        {isShown(gui_Screen_Practice_Choose), practice},
    };
    for (const auto& [fits, lesson] : candidates) {
        if (fits && stateOf(lesson) == g_TutorialState::READY) {
            setState(lesson, g_TutorialState::START);
            return;
        }
    }
}

}

void onMatchPressed()
{
    endIfRunning(match, *gui_Button_BarBottom_Match, Soccer::saveSettings.tutorial_match);
    // endIfRunning sets this only for a running lesson; this line also covers a press made before
    // the lesson began.
    Soccer::saveSettings.tutorial_match = true;
}

void onSettingsPressed()
{
    endIfRunning(settings, *gui_Button_BarTop_Settings, Soccer::saveSettings.tutorial_settings);
}

void onHelpPressed()
{
    tutorial_speed = true;
    endIfRunning(help, *gui_Button_Help, Soccer::saveSettings.tutorial_help);
    Soccer::saveSettings.tutorial_help = true;
    // Comes last, so that the panels of the help lesson are hidden before another lesson is
    // started.
    replayFittingLesson();
}

}
