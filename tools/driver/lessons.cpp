/*
 * Reads and sets the flags of the tutorial's lessons, and acts a lesson out. One table ties a
 * lesson's name in scripts to its flag in the settings, and the functions that deal with flags
 * walk it, so a lesson added there is known to them too. `copyHand` works from the tutorial's own
 * records instead and makes the gesture of the one in progress.
 */
#include "driver/lessons.h"

#include "driver/hands.h"
#include "engine/ui/box.h"
#include "menus/tutorial/hand.h"
#include "menus/tutorial/tutorial.h"
#include "shell/game_state.h"
#include "shell/save/save_settings.h"

namespace driver {
namespace {

constexpr std::pair<std::string_view, bool Save_Settings::*> lessons[] = {
    {"start", &Save_Settings::tutorial_start},
    {"swipe_kick", &Save_Settings::tutorial_swipe_kick},
    {"swipe_tackle", &Save_Settings::tutorial_swipe_tackle},
    {"tap_sprint", &Save_Settings::tutorial_tap_sprint},
    {"practice", &Save_Settings::tutorial_practice},
    {"match", &Save_Settings::tutorial_match},
    {"settings", &Save_Settings::tutorial_settings},
    {"tactics", &Save_Settings::tutorial_tactics},
    {"squad", &Save_Settings::tutorial_squad},
    {"fitness", &Save_Settings::tutorial_fitness},
    {"transfers", &Save_Settings::tutorial_transfers},
    {"help", &Save_Settings::tutorial_help},
    {"controls", &Save_Settings::tutorial_controls},
    {"no_flick", &Save_Settings::tutorial_no_flick},
};

}

bool isLessonSaved(std::string_view lesson)
{
    for (const auto& [name, flag] : lessons) {
        // Loads the settings afresh, so the answer is what was saved, not what the running game
        // holds.
        if (name == lesson)
            return Save_Settings::Load().*flag;
    }
    throw Failure(fmt::format("there is no lesson {}", lesson));
}

std::vector<std::string_view> learntLessons(const Save_Settings& settings)
{
    std::vector<std::string_view> learnt;
    for (const auto& [name, flag] : lessons) {
        if (settings.*flag)
            learnt.push_back(name);
    }
    return learnt;
}

void copyHand()
{
    using namespace Tutorial_Manager;
    constexpr float secondsToWatch = 0.6f, secondsToSwipe = 0.3f;
    wait(secondsToWatch);
    for (const Record& lesson : {start, swipe_kick, swipe_tackle, tap_sprint, no_Flick, help, practice, match, settings,
                                 tactics_formation, squad_swap, fitness}) {
        // The first lesson in progress, in the order of this list, is the one acted out; the
        // returns below end the search after one gesture.
        if (stateOf(lesson) != g_TutorialState::IN_PROGRESS)
            continue;
        // Without a start of a move there is nothing to swipe, so the marker's place is tapped.
        if (!lesson->move_start)
            return tap(lesson->gMarker->screenPoint());
        const auto [from, to] = lesson->swipeEnds();
        return swipe(from, to, secondsToSwipe);
    }
    throw Failure("no lesson shows a hand");
}

void skipLessons()
{
    // The game reads its settings on the way out of its first state.
    while (Soccer::State <= Football::Game_State::BEGIN)
        step();
    // Flags set before the game read its settings would be replaced by that reading. Saving
    // afterwards makes `isLessonSaved` agree.
    for (const auto& [name, flag] : lessons)
        Soccer::saveSettings.*flag = true;
    Soccer::saveSettings.Save();
}

}
