#include "driver/lessons.h"

#include "driver/hands.h"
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
        if (name == lesson)
            return Save_Settings::Load().*flag;
    }
    throw Failure(fmt::format("there is no lesson {}", lesson));
}

void skipLessons()
{
    // The game reads its settings on the way out of its first state.
    while (Soccer::State <= Football::Game_State::BEGIN)
        step();
    for (const auto& [name, flag] : lessons)
        Soccer::saveSettings.*flag = true;
    Soccer::saveSettings.Save();
}

}
