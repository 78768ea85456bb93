#include "career/record_checks.h"

#include "shell/save/record.h"
#include "shell/save/save_data.h"
#include "squad/team.h"

#include <fmt/core.h>

#include <functional>
#include <set>
#include <unordered_set>
#include <utility>

namespace {

constexpr int finalsGroups = 8;

enum class Unnamed { Refused, Passed };

template <class List, class Name>
void requireEachOnce(const List& list, Name name, std::string_view what, Unnamed unnamed = Unnamed::Refused)
{
    std::unordered_set<std::string> seen;
    for (const auto& item : list) {
        const std::string& each = name(item);
        if (each.empty() && unnamed == Unnamed::Passed)
            continue;
        save::require(!each.empty(), fmt::format("a {} has no name", what));
        save::require(seen.insert(each).second, fmt::format("{} {} is listed twice", what, each));
    }
}

}

namespace record_check {

void fixtures(const Fixtures& calendar)
{
    for (const Fixture& fixture : calendar.fixtureList) {
        save::require(fixture.weekNum >= 1 && fixture.weekNum <= Save_Data::weekLimit,
                      fmt::format("a match is in week {}", fixture.weekNum));
        save::require(!fixture.teamHome.empty() && !fixture.teamAway.empty() && fixture.teamHome != fixture.teamAway,
                      fmt::format("a match of week {} lacks a side", fixture.weekNum));
    }
    // A side plays once a week, in a league round, a group or a leg of a tie; a free week is a match with the bye,
    // which a round of ties may give to several sides at once.
    std::set<std::pair<int, std::string_view>> playing;
    for (const Fixture& fixture : calendar.fixtureList) {
        for (const std::string& side : {std::cref(fixture.teamHome), std::cref(fixture.teamAway)}) {
            if (side != byeTeam)
                save::require(playing.emplace(fixture.weekNum, side).second,
                              fmt::format("{} plays twice in week {}", side, fixture.weekNum));
        }
    }
}

void league(const League::Teams& teams)
{
    requireEachOnce(
        teams, [](const TeamPtr& team) -> const std::string& { return team->team; }, "team");
}

void tournament(const Tournament& record)
{
    for (const Tournament::KnockOutList* list :
         {&record.teams_CUP_GROUP, &record.teams_CUP_16, &record.teams_CUP_QUARTER, &record.teams_CUP_SEMI,
          &record.teams_CUP_FINAL}) {
        // A bracket's place can be left empty where a side was not found; it is never played.
        requireEachOnce(
            *list, [](const TournamentKnockOut& entry) -> const std::string& { return entry.team; }, "finalist",
            Unnamed::Passed);
    }
    for (const TournamentKnockOut& entry : record.teams_CUP_GROUP)
        save::require(entry.group >= 1 && entry.group <= finalsGroups,
                      fmt::format("finalist {} is in group {}", entry.team, entry.group));
}

void clubMoves(const std::vector<Save_Changes>& moves)
{
    requireEachOnce(
        moves, [](const Save_Changes& move) -> const std::string& { return move.team; }, "moved club");
}

}
