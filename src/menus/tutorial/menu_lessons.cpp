/*
 * Defines the lessons that are read page by page, and what lets each begin, wait or be put away.
 * stepMenuLessons() first turns pages whose advice the user has already followed, then steps the
 * lessons in the table. The hub lessons form a chain through their saved flags, from practice to
 * match, settings and help, and restart the tutorial's clock as they end. Tactics, squad,
 * transfers and controls begin as soon as their subject is on the screen. Pressing help also
 * replays a lesson that fits what is shown.
 */
#include "engine/ui/graphics/image.h"
#include "menus/tutorial/button_lessons.h"
#include "menus/tutorial/menu_lesson.h"
#include "menus/widgets/move.h"
#include "screens/bars.h"
#include "screens/hub/practice.h"
#include "screens/hud/banners.h"
#include "screens/squad/player_card.h"
#include "screens/squad/ratings_screen.h"
#include "screens/squad/squad_screen.h"
#include "screens/squad/tactics_screen.h"
#include "screens/squad/transfers_screen.h"
#include "screens/tutorial_panels.h"
#include "screens/visibility.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "shell/helpers/formatting.h"
#include "shell/texts/strings.h"
#include "squad/team.h"

namespace Tutorial_Manager {
namespace {

using namespace GUI_Manager;
using Football::Game_State;
using Soccer::saveSettings;

constexpr int anyWeek = 0;
constexpr int secondWeek = 2;

bool isOnPitchIn(Game_State state)
{
    return Soccer::State == state && Game_GlobalVar::currentGameState == g_GameState::GAME;
}

bool isInHub()
{
    return isOnPitchIn(Game_State::PRACTICE) && !isShown(gui_Screen_Practice_Type);
}

bool isSquadShown()
{
    return isAnyShown(gui_Screen_Squad, gui_Screen_Squad_Ratings) && Soccer::State != Game_State::SHOW_RATINGS;
}

bool isCardShown()
{
    return isShown(gui_Screen_Player);
}

bool hasAnyPlayer()
{
    return Soccer::teamPlayer && !Soccer::teamPlayer->squad.empty();
}

/// An automatic lesson comes after the one before it, when the tutorial's clock allows.
template <Flag Before, int FromWeek>
bool follows()
{
    // The flag and the week are template arguments because isDue is a plain function pointer,
    // which cannot carry captured values.
    return saveSettings.*Before && !Game_GlobalVar::gamePaused && canAutoStart(FromWeek);
}

std::string drinkText()
{
    using enum g_Device;
    const g_Device device = Game_GlobalVar::device;
    // NONE counts as handheld, so the PC wording goes only to the remaining devices.
    const bool isHandheld = device == NONE || device == IOS || device == ANDROID;
    return wording(isHandheld ? "S_Tutorial_Fitness" : "S_Tutorial_Fitness_PC");
}

/// A word spelt out with blanks at which no line may break.
std::string spacedOut(std::string_view key)
{
    std::string word;
    // In UTF-8 no byte of a longer character equals a blank, so going byte by byte leaves accented
    // letters whole.
    for (const char letter : Game_GlobalFunc::textAddSpaces(Strings::getString(key), 1))
        word += letter == ' ' ? std::string_view("\u00a0") : std::string_view(&letter, 1);
    return word;
}

std::string colorsText()
{
    const auto line = [](std::string_view key, std::string_view color, std::string_view colorKey) {
        return fmt::format("{} <b><i><color={}>{}</color></i></b>", Strings::getString(key), color,
                           spacedOut(colorKey));
    };
    // One setting picks both the tag's colour and the word for it, and the two must stay in step:
    // the tags are yellow and magenta with the setting on, blue and red with it off.
    const bool isAssisted = saveSettings.setting_AltPlayerColors;
    return line("S_Tutorial_MatchControls_01", isAssisted ? "yellow" : "blue",
                isAssisted ? "S_TutorialColor_Yellow" : "S_TutorialColor_Blue") +
           " \n\n" +
           line("S_Tutorial_MatchControls_02", isAssisted ? "magenta" : "red",
                isAssisted ? "S_TutorialColor_Purple" : "S_TutorialColor_Red");
}

const MenuLesson practiceLesson{
    .flag = &Save_Settings::tutorial_practice,
    .overlay = gui_Screen_Tutorial_Buttons,
    .pages = {{.record = practice, .key = "S_Tutorial_Practice", .button = &gui_Screen_Practice_Choose_Button}},
    .hasSubject = isInHub,
    .isDue = follows<&Save_Settings::tutorial_tap_sprint, anyWeek>,
    .onDone = restartClock,
};

const MenuLesson matchLesson{
    .flag = &Save_Settings::tutorial_match,
    .overlay = gui_Screen_Tutorial_Buttons,
    .pages = {{.record = match, .key = "S_Tutorial_Match", .button = &gui_Button_BarBottom_Match}},
    .hasSubject = isInHub,
    .isDue = follows<&Save_Settings::tutorial_practice, anyWeek>,
    .onDone = restartClock,
};

const MenuLesson settingsLesson{
    .flag = &Save_Settings::tutorial_settings,
    .overlay = gui_Screen_Tutorial_Buttons,
    .pages = {{.record = settings, .key = "S_Tutorial_Settings", .button = &gui_Button_BarTop_Settings}},
    .hasSubject = isInHub,
    .isDue = follows<&Save_Settings::tutorial_match, secondWeek>,
    .onDone = restartClock,
};

const MenuLesson helpLesson{
    .flag = &Save_Settings::tutorial_help,
    .overlay = gui_Screen_Tutorial_Help,
    .pages = {{.record = help, .key = "S_Tutorial_Help", .button = &gui_Button_Help}},
    .hasSubject = isInHub,
    .isDue = follows<&Save_Settings::tutorial_settings, secondWeek>,
    .onDone =
        [] {
            restartClock();
            tutorial_speed = false;
        },
};

// Without isDue the lesson begins once its screen shows, unless its flag is saved. After the first
// page is turned, the second waits until gui_Bar_Formation has gone.
const MenuLesson tacticsLesson{
    .flag = &Save_Settings::tutorial_tactics,
    .overlay = gui_Screen_Tutorial_Tactics,
    .pages = {{.record = tactics_formation,
               .key = "S_Tutorial_Tactics_Formation",
               .button = &gui_Screen_Tactics_Choose_Button},
              {.record = tactics_tactics,
               .key = "S_Tutorial_Tactics_Tactics",
               .pictures = {&gui_Screen_Tutorial_Tactics_Shirt, &gui_Screen_Tutorial_Tactics_Circle}}},
    .hasSubject = [] { return isShown(gui_Screen_Tactics); },
    .isInTheWay = [] { return isShown(gui_Bar_Formation); },
};

// squadLesson starts this one from its onDone. isDue covers a squad that was empty then, or a
// lesson put away unfinished; waiting for squad to be READY keeps the two apart on the overlay
// they share.
const MenuLesson fitnessLesson{
    .flag = &Save_Settings::tutorial_fitness,
    .overlay = gui_Screen_Tutorial_Squad,
    .pages = {{.record = fitness, .text = drinkText, .pictures = {&gui_Screen_Tutorial_Squad_FitnessButton}}},
    .hasSubject = isSquadShown,
    .isDue = [] { return saveSettings.tutorial_squad && stateOf(squad) == g_TutorialState::READY && hasAnyPlayer(); },
};

const MenuLesson squadLesson{
    .flag = &Save_Settings::tutorial_squad,
    .overlay = gui_Screen_Tutorial_Squad,
    .pages = {{.record = squad, .key = "S_Tutorial_Squad_01"},
              {.record = squad_swap,
               .key = "S_Tutorial_Squad_02",
               .pictures = {&gui_Screen_Tutorial_Squad_SwapButton}}},
    .hasSubject = isSquadShown,
    .isInTheWay = isCardShown,
    .onDone =
        [] {
            // begin() doesn't look at the saved flag, so the fitness lesson also follows a replay
            // of the squad lesson.
            if (hasAnyPlayer())
                fitnessLesson.begin();
        },
};

// The second page has neither key nor text, so isStarsPage() holds and the stars panel takes the
// place of the text.
const MenuLesson transfersLesson{
    .flag = &Save_Settings::tutorial_transfers,
    .overlay = gui_Screen_Tutorial_Screens,
    .pages = {{.record = transfers, .key = "S_Tutorial_Transfers"},
              {.record = transfers_stars},
              {.record = transfers_sort, .key = "S_Tutorial_Transfers_Sort"}},
    .hasSubject = [] { return isShown(gui_Screen_Transfers); },
    .isInTheWay = isCardShown,
};

// The three pages share one record, so currentPage() tells them apart by part, and each needs a
// value of its own; the first takes the default IN_PROGRESS. Its text is a function, so the
// colours follow the setting at the time of showing.
const MenuLesson controlsLesson{
    .flag = &Save_Settings::tutorial_controls,
    .overlay = gui_Screen_Tutorial_Screens,
    .pages = {{.record = controls, .text = colorsText},
              {.record = controls, .key = "S_Tutorial_MatchControls_03", .part = g_TutorialState::IN_PROGRESS_PART02},
              {.record = controls, .key = "S_Tutorial_MatchControls_04", .part = g_TutorialState::IN_PROGRESS_PART03}},
    .hasSubject = [] { return isOnPitchIn(Game_State::IN_PROGRESS); },
    .isInTheWay = [] { return isShown(Message_Match_Move); },
};

/// In the order in which they are stepped: the drink's lesson shows in the frame in which the squad's starts it.
const MenuLesson* const menuLessons[] = {&practiceLesson, &matchLesson,    &tacticsLesson,
                                         &squadLesson,    &fitnessLesson,  &transfersLesson,
                                         &controlsLesson, &settingsLesson, &helpLesson};

void replayFittingLesson()
{
    // A replay must not cover a lesson that is already up, be it one of these or one on the pitch
    // that has set the controls flag.
    if (std::ranges::any_of(menuLessons, &MenuLesson::isUnderWay) || tutorial_testControlsWhilstPaused)
        return;
    for (const MenuLesson* lesson :
         {&tacticsLesson, &squadLesson, &transfersLesson, &controlsLesson, &practiceLesson}) {
        // step() asks for the saved flag only before a lesson is under way, so one that is done
        // can run again. The first with a subject wins: in the hub, with none of the other screens
        // open, that is the practice lesson.
        if (lesson->hasSubject())
            return lesson->begin();
    }
}

}

void stepMenuLessons()
{
    // This must come before step(): the open screen takes away the practice lesson's subject, and
    // the lesson would be closed with its flag unsaved.
    if (isShown(gui_Screen_Practice_Type))
        practiceLesson.turnFirstPage();
    if (isShown(gui_Bar_Formation))
        tacticsLesson.turnFirstPage();
    if (isCardShown()) {
        squadLesson.turnFirstPage();
        transfersLesson.turnFirstPage();
    }
    for (const MenuLesson* lesson : menuLessons)
        lesson->step();
}

// A user who finds the button by himself needs no lesson about it.
void onMatchPressed()
{
    // If the lesson is showing, this saves the flag as well; the test below covers a press without
    // the lesson and avoids saving twice.
    matchLesson.turnFirstPage();
    if (!saveSettings.tutorial_match)
        saveFlag(&Save_Settings::tutorial_match);
}

void onSettingsPressed()
{
    settingsLesson.turnFirstPage();
}

void onHelpPressed()
{
    helpLesson.turnFirstPage();
    if (!saveSettings.tutorial_help)
        saveFlag(&Save_Settings::tutorial_help);
    // This has to follow turnFirstPage(), whose onDone sets it to false. The replay comes later
    // too, since it does nothing while the help lesson is under way.
    tutorial_speed = true;
    replayFittingLesson();
}

}
