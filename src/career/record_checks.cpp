#include "career/record_checks.h"

#include "shell/save/record.h"
#include "shell/save/save_data.h"
#include "squad/member.h"
#include "squad/team.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <unordered_map>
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

/// While a file is judged: whether it is, and the league it saves, if any.
bool isJudgingFile = false;
const record_check::LeagueNames* fileLeague = nullptr;

/// Each team of the career once or more: the clubs of every league, the groups' nations and every other nation, until
/// `visit` returns false. While a file is judged, so are the teams of the league it saves, and the clubs that the
/// league in play held before a saved league, perhaps a lying one, replaced them.
template <class Visit>
void forEachCareerTeam(Visit visit)
{
    for (const auto& league : Soccer::allLeagues)
        for (const TeamPtr& team : league->teams)
            if (!visit(std::string_view(team->team)))
                return;
    if (fileLeague)
        for (const std::string& team : *fileLeague)
            if (!visit(std::string_view(team)))
                return;
    if (isJudgingFile && replaced.league && replaced.league == Soccer::currentLeague.get())
        for (const std::string& team : replaced.clubs)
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

TeamsOfFile::TeamsOfFile(const LeagueNames* league)
{
    isJudgingFile = true;
    fileLeague = league;
}

TeamsOfFile::~TeamsOfFile()
{
    isJudgingFile = false;
    fileLeague = nullptr;
}

LeaguesOfStart::LeaguesOfStart(const std::vector<Save_Changes>& moves)
    : leagues_(std::move(Soccer::allLeagues)), current_(Soccer::currentLeague), moves_(std::move(Soccer::saveChanges)),
      replaced_(replaced.league), replacedClubs_(std::move(replaced.clubs)), passed_(passedLeague)
{
    try {
        // As the start: the leagues from the data, and the saved moves on top.
        League::LoadAllLeagues();
        Soccer::currentLeague = nullptr;
        Soccer::saveChanges = moves;
        Save_Changes::RemoveUnchanged();
        Save_Changes::InitChangesToClubs();
    } catch (...) {
        restore();
        throw;
    }
}

LeaguesOfStart::~LeaguesOfStart()
{
    restore();
}

void LeaguesOfStart::takeSavedLeague(League::Teams teams, std::string_view club, s_Country country, int tier)
{
    const std::shared_ptr<League> holder = League::findLeague(club, true);
    save::require(holder && holder->country == country && holder->league == tier,
                  "club {} plays in no league {} of {} once its clubs have moved", club, tier, country);
    save::require(std::ranges::any_of(teams, [&](const TeamPtr& team) { return team && team->team == club; }),
                  "the saved league lacks club {}", club);
    noteLeagueReplaced(*holder);
    holder->teams = std::move(teams);
    Soccer::currentLeague = holder;
}

void LeaguesOfStart::restore()
{
    Soccer::allLeagues = std::move(leagues_);
    Soccer::currentLeague = current_;
    Soccer::saveChanges = std::move(moves_);
    replaced = {replaced_, std::move(replacedClubs_)};
    passedLeague = std::move(passed_);
}

void fixtures(const Fixtures& calendar)
{
    // A side plays once a week, in a league round, a group or a leg of a tie; a free week is a match with the bye,
    // which a round of ties may give to several sides at once. Each side is numbered as it first comes, and the weeks
    // it plays in are marked: a calendar is saved after every match, so it is judged in one pass, without sorting.
    constexpr auto weeks = static_cast<std::size_t>(Save_Data::weekLimit) + 1;
    std::unordered_map<std::string_view, std::size_t> sides;
    std::vector<bool> isPlaying;
    TeamNames named;
    for (const Fixture& fixture : calendar.fixtureList) {
        save::require(fixture.weekNum >= 1 && fixture.weekNum <= Save_Data::weekLimit, "a match is in week {}",
                      fixture.weekNum);
        save::require(!fixture.teamHome.empty() && !fixture.teamAway.empty() && fixture.teamHome != fixture.teamAway,
                      "a match of week {} lacks a side", fixture.weekNum);
        for (const std::string& side : {std::cref(fixture.teamHome), std::cref(fixture.teamAway)}) {
            if (side == byeTeam)
                continue;
            const auto [number, isNew] = sides.try_emplace(side, sides.size());
            if (isNew) {
                // A scorer's id is not held to the squad: he may have left it since, and is then looked for in vain.
                named.add(side, "a match");
                isPlaying.resize(isPlaying.size() + weeks);
            }
            const std::size_t mark = number->second * weeks + static_cast<std::size_t>(fixture.weekNum);
            save::require(!isPlaying[mark], "{} plays twice in week {}", side, fixture.weekNum);
            isPlaying[mark] = true;
        }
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
