/*
 * Builds the national teams and their groups from a text table, and keeps the stage that the
 * career has reached. Loading first empties the old groups and lists, then reads one nation per
 * row and enters it in up to two groups, one of its confederation and one of the finals. Groups
 * hold the shared team objects, while the lists behind `teamsOf` hold just their ids. The stage
 * itself lives in `Soccer::saveData`, not in the tournament record, so the two are saved
 * separately.
 */
#include "career/tournament/tournament.h"
#include "career/record_checks.h"

#include "career/leagues/league.h"
#include "career/leagues/team_data.h"
#include "engine/core/random.h"
#include "engine/system/assets.h"
#include "engine/text/unicode.h"
#include "screens/career/team_choice.h"
#include "shell/debug_log.h"
#include "shell/save/record.h"
#include "shell/save/save_data.h"
#include "squad/team.h"

#include <algorithm>
#include <stdexcept>

using Football::TournamentState;

namespace {

// Checked for a log message only; a table of another size is still used.
constexpr std::size_t expectedNations = 109;
constexpr int quickStartChoices = 10;

/// The cells of a nation's row, after its confederation.
constexpr std::size_t qualifyingCell = 1, finalsCell = 2, idCell = 3, nameCell = 4, abbreviationCell = 5, styleCell = 6;

// Groups are numbered from 1 to `groups` within their region.
struct Section {
    s_Country region;
    int groups;
};

// The finals are treated as one more region, which gives 28 leagues in all: 20 for qualifying and
// 8 for the finals. Each region named here needs a case in `teamsOf`, because `makeEmptyGroups`
// uses its result without a null check.
constexpr Section sections[] = {
    {s_Country::AFRICA, 5}, {s_Country::AMERICA_NORTH, 1}, {s_Country::AMERICA_SOUTH, 1}, {s_Country::ASIA, 2},
    {s_Country::EUROPE, 9}, {s_Country::OCEANIA, 2},       {s_Country::FINALS, 8},
};

// Leaves the saved part, the knock-out lists and `tournamentChanges`, as it is, so a reload of the
// nations does not disturb a running bracket.
void makeEmptyGroups()
{
    Tournament& tournament = Soccer::tournament;
    tournament.teams.clear();
    tournament.teams_Finals_QuickStart.clear();
    tournament.teams_Qualifying_QuickStart.clear();
    tournament.teamToBeMovedAfterQualifying.clear();

    record_check::forgetReplacedLeague();
    Soccer::allLeagues.clear();
    for (const auto [region, groups] : sections) {
        tournament.teamsOf(region)->clear();
        for (int group = 1; group <= groups; ++group)
            Soccer::allLeagues.push_back(League::create(region, group));
    }
}

// A number of zero or less means that the nation has no place in this region. A positive number
// without a matching group is an error in the data and throws before any list of the group is
// touched.
void enterGroup(const TeamPtr& team, s_Country region, int number, Tournament::Teams& quickStart)
{
    if (number <= 0)
        return;

    const std::shared_ptr<League> group = League::getLeague(region, number);
    if (!group)
        throw std::runtime_error(fmt::format("{} has no group {}", region, number));
    group->teams.push_back(team);
    // The count is kept by hand beside the vector, so both have to change together.
    ++group->numTeams;
    quickStart.push_back(team);
    Soccer::tournament.teamsOf(region)->push_back(team->team);
}

void readNation(const team_data::Row& row)
{
    if (row.isBlank())
        return;

    const s_Country confederation = row.country();
    const int qualifyingGroup = row.number(qualifyingCell);
    const int finalsGroup = row.number(finalsCell);

    // The whole row is read into the team before the team joins a list.
    const auto team = std::make_shared<Team>();
    team->team = row.text(idCell);
    team->name = team->name_default = row.text(nameCell);
    team->t_abbrv = row.text(abbreviationCell);
    team_data::readStyle(*team, row, styleCell, team_data::Gaps::AreErrors);

    Tournament& tournament = Soccer::tournament;
    tournament.teams.push_back(team);
    // A row with qualifying group 3 and finals group 0, for example, enters its confederation's
    // third group and nothing else.
    enterGroup(team, confederation, qualifyingGroup, tournament.teams_Qualifying_QuickStart);
    enterGroup(team, s_Country::FINALS, finalsGroup, tournament.teams_Finals_QuickStart);
}

}

Tournament::TeamIds* Tournament::teamsOf(s_Country region)
{
    switch (region) {
    case s_Country::AFRICA: return &teams_Africa;
    case s_Country::AMERICA_NORTH: return &teams_AmericaNorth;
    case s_Country::AMERICA_SOUTH: return &teams_AmericaSouth;
    case s_Country::ASIA: return &teams_Asia;
    case s_Country::EUROPE: return &teams_Europe;
    case s_Country::OCEANIA: return &teams_Oceania;
    case s_Country::FINALS: return &teams_Finals;
    default: return nullptr;
    }
}

void Tournament::LoadTournament()
{
    LoadTournament(assets::read("teams/nations.txt"));
}

void Tournament::LoadTournament(std::string_view nationData)
{
    makeEmptyGroups();
    team_data::forEachRow(nationData, "Tournament.LoadTournament", readNation);

    const std::size_t nations = Soccer::tournament.teams.size();
    Debug_Log::Out(3, "Tournament.checkNumTeamsInTournament: number of teams = {}", nations);
    // An empty table is left out of the warning; its count of 0 is still in the line above.
    if (nations != 0 && nations != expectedNations)
        Debug_Log::Out(4, Debug_Log::RED, "Tournament.checkNumTeamsInTournament: numTeams = {}, expected = {}", nations,
                       expectedNations);
}

TeamPtr Tournament::findTeam(std::string_view teamID)
{
    const Teams& nations = Soccer::tournament.teams;
    const auto found = std::ranges::find(nations, teamID, &Team::team);
    return found != nations.end() ? *found : nullptr;
}

void Tournament::changeState(TournamentState newState)
{
    // Logged before the assignment, while the old stage can still be read.
    Debug_Log::Out(4, Debug_Log::GREEN, "Tournament.changeState: prevState = {}, new state = {}",
                   Soccer::saveData.TournamentState, newState);
    Soccer::saveData.TournamentState = newState;
}

void Tournament::QuickStart(bool startFinals)
{
    Teams& candidates =
        startFinals ? Soccer::tournament.teams_Finals_QuickStart : Soccer::tournament.teams_Qualifying_QuickStart;
    if (candidates.empty())
        return;

    // Sorts the stored list itself, strongest first. Equal quality falls back to the name.
    std::ranges::sort(candidates, [](const TeamPtr& a, const TeamPtr& b) {
        return a->quality != b->quality ? a->quality > b->quality : unicode::compare(a->name, b->name) < 0;
    });
    // With fewer than ten candidates the draw covers them all. The upper bound of `rng::whole` is
    // exclusive, so ten choices give an index from 0 to 9.
    const int choices = std::min(quickStartChoices, static_cast<int>(candidates.size()));
    GUI_Manager::ChosenTeam_ZN = candidates[rng::whole(0, choices)]->team;
    changeState(startFinals ? TournamentState::CUP_GROUP : TournamentState::QUALIFY_GROUP);
}

// Relies on the order of the enumerators: a stage declared before `CUP_GROUP` counts as
// qualifying, and one declared after it as finals.
bool Tournament::isInFinals()
{
    return Soccer::saveData.TournamentState >= TournamentState::CUP_GROUP;
}

bool Tournament::isOver()
{
    const TournamentState stage = Soccer::saveData.TournamentState;
    return stage == TournamentState::QUALIFY_FAIL || stage == TournamentState::CUP_WON ||
           stage == TournamentState::CUP_OUT;
}

void Tournament::Save()
{
    save::tournament.write(Soccer::tournament, {}, record_check::tournament);
}

// The result carries no nations or groups, since the record leaves them out. Assigning it to
// `Soccer::tournament` therefore has to come before `LoadTournament`, or the lists just read are
// lost.
Tournament Tournament::Load()
{
    return save::tournament.read<Tournament>(record_check::tournament);
}
