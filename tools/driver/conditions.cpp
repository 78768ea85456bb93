/*
 * Answers whether something is true of the game at this moment. `holds` looks for the condition's
 * first word among `readings`, whose values are compared as text, and then among the kinds that
 * look at the screen, the data folder or the saved lessons. `actual` words the report of a failure
 * from the same sources. Nothing here runs a frame, so waiting is left to the caller, which asks
 * again after each one.
 */
#include "driver/conditions.h"

#include "driver/eyes.h"
#include "driver/hands.h"
#include "driver/lessons.h"
#include "engine/system/host.h"
#include "engine/ui/controls/scroll_view.h"
#include "network/mp_match.h"
#include "network/session.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "shell/save/save_data.h"
#include "squad/member.h"
#include "squad/position.h"
#include "squad/tactic.h"
#include "squad/team.h"

#include <fmt/format.h>

namespace driver {
namespace {

/// A value of the game that a script can compare with a word.
struct Reading {
    std::string_view name;
    std::string (*read)();
};

// Values are compared by their spelling: 3 equals `3` but not `03`.
template <class Value>
std::string spelt(const Value& value)
{
    return fmt::format("{}", value);
}

std::string shirtNumbers(const std::vector<Position>& eleven)
{
    std::vector<int> numbers;
    // An empty slot becomes 0 to keep the others in place: 1, nobody, 7 reads `1,0,7`.
    for (const Position& slot : eleven)
        numbers.push_back(slot.member ? slot.member->squadNum : 0);
    return fmt::format("{}", fmt::join(numbers, ","));
}

std::string attackingRuns()
{
    const Tactic& tactic = Tactic::of(Soccer::saveData.formation);
    std::vector<std::string> runs;
    for (int slot = 0; slot < Tactic::slots; ++slot) {
        // The across value alone decides: with NONE there the slot is left out, whatever its
        // length value. Slots count from 0, and `none` gives a script a word to compare when no
        // slot remains.
        if (tactic.formation_across_attack[slot] != Football::Pitch_Across::NONE)
            runs.push_back(fmt::format("{}:{}_{}", slot, tactic.formation_length_attack[slot],
                                       tactic.formation_across_attack[slot]));
    }
    return runs.empty() ? "none" : fmt::format("{}", fmt::join(runs, ","));
}

bool showsLastRow(const ui::ShownObject& list)
{
    const ui::ScrollView* view = list.object->tryGet<ui::ScrollView>();
    // y grows upwards, so a row hangs out when its lower edge is less than the viewport's: with
    // that at 100, a row ending at 100 passes and one at 80 does not. A list without active rows
    // passes; an object without a scroll view does not.
    return view && std::ranges::none_of(view->content->object().children(), [&](const Object* row) {
               return row->isActive() && ui::areaOf(*row).bounds().yMin() < view->viewport->area().bounds().yMin();
           });
}

// Each entry reads its value anew when called. `host` and `squad` can be asked before there is a
// match or a team, and then give `NONE` and 0.
const Reading readings[] = {
    {"state", [] { return spelt(Soccer::State); }},
    {"host", [] { return Soccer::match_MP ? spelt(Soccer::match_MP->Game_State) : "NONE"; }},
    {"screen", [] { return spelt(Game_GlobalVar::currentGameState); }},
    {"paused", [] { return spelt(Game_GlobalVar::gamePaused); }},
    {"team", [] { return Soccer::saveData.playerTeam; }},
    {"formation", [] { return spelt(Soccer::saveData.formation); }},
    {"stage", [] { return spelt(Soccer::saveData.TournamentState); }},
    {"season", [] { return spelt(Soccer::saveData.seasonNum); }},
    {"week", [] { return spelt(Soccer::saveData.weekNum); }},
    {"cash", [] { return spelt(Soccer::saveData.cash); }},
    {"squad", [] { return spelt(Soccer::teamPlayer ? Soccer::teamPlayer->NumberValidPlayers() : 0); }},
    {"eleven", [] { return shirtNumbers(Soccer::positionsList); }},
    {"playing", [] { return shirtNumbers(Soccer::positionsList_MatchOnly); }},
    {"runs", attackingRuns},
    {"drinks", [] { return spelt(Soccer::saveData.drinks); }},
};

const Reading* readingOf(const Line& condition)
{
    const auto found = std::ranges::find(readings, condition.command(), &Reading::name);
    return found == std::end(readings) ? nullptr : found;
}

}

bool isReading(const Line& condition)
{
    return readingOf(condition) != nullptr;
}

bool holds(const Line& condition)
{
    const std::string& kind = condition.command();
    // A word more would be ignored, as a patience given to the wrong command would be.
    if (const Reading* reading = readingOf(condition))
        return condition.count() == 1 ? reading->read() == condition.word(1)
                                      : throw Failure(fmt::format("{} takes one word", kind));
    // Negates the whole condition that follows, which may itself start with `not`. A malformed one
    // still throws instead of counting as false.
    if (kind == "not")
        return !holds(condition.from(1));
    if (kind == "text")
        return showsText(condition.rest(1));
    if (kind == "shown")
        return !findShown(condition.rest(1)).empty();
    if (kind == "reachable")
        return findReachable(condition.rest(1)).has_value();
    if (kind == "scrolled")
        return std::ranges::any_of(findShown(condition.rest(1)), showsLastRow);
    // A folder counts as well, so this also holds for a path that `block` has taken.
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
    // Reads the value again, which is the one that was compared as long as no frame has run since.
    // A condition that starts with `not` is no reading and gets the plain answer at the end.
    if (const Reading* reading = readingOf(condition))
        return fmt::format("{} is {}", reading->name, reading->read());
    if (condition.command() == "fits")
        return fmt::format("these do not fit:\n  {}", fmt::join(textsThatDoNotFit(), "\n  "));
    return "it is not so";
}

}
