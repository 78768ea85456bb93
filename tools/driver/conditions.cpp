#include "driver/conditions.h"

#include "driver/eyes.h"
#include "driver/hands.h"
#include "driver/lessons.h"
#include "engine/system/host.h"
#include "shell/game_state.h"
#include "shell/global_vars.h"
#include "shell/save/save_data.h"

#include <fmt/format.h>

namespace driver {
namespace {

/// A value of the game that a script can compare with a word.
struct Reading {
    std::string_view name;
    std::string (*read)();
};

template <class Value>
std::string spelt(const Value& value)
{
    return fmt::format("{}", value);
}

const Reading readings[] = {
    {"state", [] { return spelt(Soccer::State); }},
    {"screen", [] { return spelt(Game_GlobalVar::currentGameState); }},
    {"paused", [] { return spelt(Game_GlobalVar::gamePaused); }},
    {"team", [] { return Soccer::saveData.playerTeam; }},
    {"formation", [] { return spelt(Soccer::saveData.formation); }},
    {"stage", [] { return spelt(Soccer::saveData.TournamentState); }},
    {"season", [] { return spelt(Soccer::saveData.seasonNum); }},
    {"week", [] { return spelt(Soccer::saveData.weekNum); }},
    {"cash", [] { return spelt(Soccer::saveData.cash); }},
    {"drinks", [] { return spelt(Soccer::saveData.drinks); }},
};

const Reading* readingOf(const Line& condition)
{
    const auto found = std::ranges::find(readings, condition.command(), &Reading::name);
    return found == std::end(readings) ? nullptr : found;
}

}

bool holds(const Line& condition)
{
    const std::string& kind = condition.command();
    if (const Reading* reading = readingOf(condition))
        return reading->read() == condition.word(1);
    if (kind == "not")
        return !holds(condition.from(1));
    if (kind == "text")
        return showsText(condition.rest(1));
    if (kind == "shown")
        return !findShown(condition.rest(1)).empty();
    if (kind == "reachable")
        return std::ranges::any_of(findShown(condition.rest(1)), isWithinReach);
    if (kind == "file")
        return std::filesystem::exists(host::dataFolder() / condition.word(1));
    if (kind == "learnt")
        return isLessonSaved(condition.word(1));
    if (kind == "fits")
        return textsThatDoNotFit().empty();
    throw Failure("there is no condition " + kind);
}

std::string actual(const Line& condition)
{
    if (const Reading* reading = readingOf(condition))
        return fmt::format("{} is {}", reading->name, reading->read());
    if (condition.command() == "fits")
        return fmt::format("these do not fit:\n  {}", fmt::join(textsThatDoNotFit(), "\n  "));
    return "it is not so";
}

}
