#include "career/record_checks.h"

#include "shell/save/record.h"
#include "shell/save/save_data.h"
#include "squad/member.h"
#include "squad/team.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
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
        save::require(!each.empty(), "a {} has no name", what);
        save::require(seen.insert(each).second, "{} {} is listed twice", what, each);
    }
}

record_check::LeagueNames passedLeague;

/// The league in play, and the clubs it held before a saved league's teams took their place.
struct Replaced {
    const League* league = nullptr;
    record_check::LeagueNames clubs;
};
Replaced replaced;

/// While a file is judged: whether it is, the league it saves, if any, and the league of the career whose place that
/// league takes, if it has taken it.
bool isJudgingFile = false;
const record_check::LeagueNames* fileLeague = nullptr;
const League* standsFor = nullptr;

/// The clubs that a league of the career holds, as the start would find them before a saved league replaces it: for the
/// league in play, those it held before a saved league replaced them too.
template <class Visit>
bool forEachClubOf(const League& league, Visit visit)
{
    for (const TeamPtr& team : league.teams)
        if (!visit(std::string_view(team->team)))
            return false;
    if (replaced.league && replaced.league == &league && replaced.league == Soccer::currentLeague.get())
        for (const std::string& team : replaced.clubs)
            if (!visit(std::string_view(team)))
                return false;
    return true;
}

/// The league of the career that holds most of the clubs of a saved one, the league in play first among equals; null
/// when none holds any.
const League* leagueStoodFor(const record_check::LeagueNames& saved)
{
    const std::unordered_set<std::string_view> clubs(saved.begin(), saved.end());
    const auto shared = [&](const League& league) {
        std::unordered_set<std::string_view> found;
        forEachClubOf(league, [&](std::string_view team) {
            if (clubs.contains(team))
                found.insert(team);
            return true;
        });
        return found.size();
    };
    const League* best = Soccer::currentLeague.get();
    std::size_t most = best ? shared(*best) : 0;
    for (const auto& league : Soccer::allLeagues) {
        if (const std::size_t count = league.get() == best ? 0 : shared(*league); count > most) {
            best = league.get();
            most = count;
        }
    }
    return most > 0 ? best : nullptr;
}

/// Each team of the career once or more: the clubs of every league, the groups' nations and every other nation, until
/// `visit` returns false. While a file is judged, so are the teams of the league it saves, and the clubs that the
/// league in play held before a saved league, perhaps a lying one, replaced them; but once the file's league has taken
/// the place of one of the career's, the clubs of that one count no more.
template <class Visit>
void forEachCareerTeam(Visit visit)
{
    for (const auto& league : Soccer::allLeagues) {
        if (league.get() == standsFor)
            continue;
        if (!(isJudgingFile ? forEachClubOf(*league, visit)
                            : std::ranges::all_of(league->teams, [&](const TeamPtr& team) {
                                  return visit(std::string_view(team->team));
                              })))
            return;
    }
    if (fileLeague)
        for (const std::string& team : *fileLeague)
            if (!visit(std::string_view(team)))
                return;
    for (const TeamPtr& team : Soccer::tournament.teams)
        if (!visit(std::string_view(team->team)))
            return;
}
}

namespace record_check {

void TeamNames::add(std::string_view team, std::string_view what)
{
    named_.push_back({team, what});
}

void TeamNames::requireKnown() const
{
    if (named_.empty() || !areTeamsKnown())
        return;

    // A record names a few teams many times over: each is looked for once, in one pass over the career's.
    std::vector<std::string_view> names;
    names.reserve(named_.size());
    for (const Named& each : named_)
        names.push_back(each.team);
    if (!std::ranges::is_sorted(names))
        std::ranges::sort(names);
    const auto [end, last] = std::ranges::unique(names);
    names.erase(end, last);

    std::vector<bool> isKnown(names.size());
    std::size_t unknown = names.size();
    forEachCareerTeam([&](std::string_view team) {
        const auto found = std::ranges::lower_bound(names, team);
        if (found != names.end() && *found == team) {
            const auto index = static_cast<std::size_t>(found - names.begin());
            unknown -= isKnown[index] ? 0 : 1;
            isKnown[index] = true;
        }
        return unknown > 0;
    });
    if (unknown == 0)
        return;
    for (const Named& each : named_) {
        const auto index = static_cast<std::size_t>(std::ranges::lower_bound(names, each.team) - names.begin());
        save::require(isKnown[index], "{} names {}, which is no team of this career", each.what, each.team);
    }
}

bool areTeamsKnown()
{
    // Those of a file judged are no career's until the game's own have been read: before then, none is held to them.
    return std::ranges::any_of(Soccer::allLeagues, [](const auto& league) { return !league->teams.empty(); }) ||
           !Soccer::tournament.teams.empty();
}

LeagueNames namesOf(const League::Teams& teams)
{
    LeagueNames names;
    names.reserve(teams.size());
    for (const TeamPtr& team : teams)
        if (team)
            names.push_back(team->team);
    return names;
}

const LeagueNames& lastLeaguePassed()
{
    return passedLeague;
}

void noteLeagueReplaced(const League& league)
{
    replaced = {&league, namesOf(league.teams)};
}

void forgetReplacedLeague()
{
    replaced = {};
}

TeamsOfFile::TeamsOfFile(const LeagueNames* league, Read read)
{
    isJudgingFile = true;
    fileLeague = league;
    // Until the career's teams are known, nothing is held to them, and none need be looked for.
    standsFor = league && read == Read::AfterLeague && areTeamsKnown() ? leagueStoodFor(*league) : nullptr;
}

TeamsOfFile::~TeamsOfFile()
{
    isJudgingFile = false;
    fileLeague = nullptr;
    standsFor = nullptr;
}

void fixtures(const Fixtures& calendar)
{
    // A side plays once a week, in a league round, a group or a leg of a tie; a free week is a match with the bye,
    // which a round of ties may give to several sides at once.
    std::vector<std::pair<std::string_view, int>> playing;
    playing.reserve(2 * calendar.fixtureList.size());
    for (const Fixture& fixture : calendar.fixtureList) {
        save::require(fixture.weekNum >= 1 && fixture.weekNum <= Save_Data::weekLimit, "a match is in week {}",
                      fixture.weekNum);
        save::require(!fixture.teamHome.empty() && !fixture.teamAway.empty() && fixture.teamHome != fixture.teamAway,
                      "a match of week {} lacks a side", fixture.weekNum);
        for (const std::string& side : {std::cref(fixture.teamHome), std::cref(fixture.teamAway)}) {
            if (side != byeTeam)
                playing.emplace_back(side, fixture.weekNum);
        }
    }
    // Sorted by side, so that a side twice in a week stands next to itself, and each side is named once, in order.
    std::ranges::sort(playing);
    if (const auto twice = std::ranges::adjacent_find(playing); twice != playing.end())
        throw save::Refused(fmt::format("{} plays twice in week {}", twice->first, twice->second));
    // A scorer's id is not held to the squad: he may have left it since, and is then looked for in vain.
    TeamNames named;
    for (std::size_t k = 0; k < playing.size(); ++k) {
        if (k == 0 || playing[k].first != playing[k - 1].first)
            named.add(playing[k].first, "a match");
    }
    named.requireKnown();
}

void league(const League::Teams& teams)
{
    requireEachOnce(
        teams, [](const TeamPtr& team) -> const std::string& { return team->team; }, "team");
    TeamNames named;
    for (const TeamPtr& team : teams)
        named.add(team->team, "the league");
    named.requireKnown();
    passedLeague = namesOf(teams);
}

void tournament(const Tournament& record)
{
    TeamNames named;
    for (const Tournament::KnockOutList* list :
         {&record.teams_CUP_GROUP, &record.teams_CUP_16, &record.teams_CUP_QUARTER, &record.teams_CUP_SEMI,
          &record.teams_CUP_FINAL}) {
        // A bracket's place can be left empty where a side was not found; it is never played.
        requireEachOnce(
            *list, [](const TournamentKnockOut& entry) -> const std::string& { return entry.team; }, "finalist",
            Unnamed::Passed);
        for (const TournamentKnockOut& entry : *list)
            if (!entry.team.empty())
                named.add(entry.team, "a finalist");
    }
    for (const TournamentKnockOut& entry : record.teams_CUP_GROUP)
        save::require(entry.group >= 1 && entry.group <= finalsGroups, "finalist {} is in group {}", entry.team,
                      entry.group);
    for (const std::vector<std::string>* list :
         {&record.tournamentChanges.teams_Remove, &record.tournamentChanges.teams_Add})
        for (const std::string& team : *list)
            named.add(team, "a change of the finals");
    named.requireKnown();
}

void market(const std::vector<MemberPtr>& members)
{
    // A listing is offered for a few weeks, counted down one a week.
    constexpr int longestListing = 99;
    std::unordered_set<int> ids;
    TeamNames named;
    for (const MemberPtr& member : members) {
        save::require(ids.insert(member->ID).second, "member {} is listed twice", member->ID);
        save::require(member->transfer_weeksLeft >= 0 && member->transfer_weeksLeft <= longestListing,
                      "member {} is listed for {} weeks", member->ID, member->transfer_weeksLeft);
        if (!member->team.empty())
            named.add(member->team, "a listed member");
    }
    named.requireKnown();
}

void clubMoves(const std::vector<Save_Changes>& moves)
{
    requireEachOnce(
        moves, [](const Save_Changes& move) -> const std::string& { return move.team; }, "moved club");
    TeamNames named;
    for (const Save_Changes& move : moves)
        named.add(move.team, "a club's move");
    named.requireKnown();
}

}
