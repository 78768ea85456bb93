// The tables: how results enter them, and how their teams are ranked.

#include "career/leagues/league.h"

#include "career/achievements.h"
#include "career/calendar/fixtures.h"
#include "engine/text/unicode.h"
#include "services/analytics_events.h"
#include "shell/debug_log.h"
#include "shell/globals/global_vars.h"
#include "shell/save/analytics.h"
#include "shell/save/save_data.h"
#include "squad/team.h"

#include <algorithm>
#include <tuple>

namespace {

constexpr int pointsForWin = 3;
constexpr int pointsForDraw = 1;

bool isNamedBefore(const TeamPtr& a, const TeamPtr& b)
{
    return unicode::compare(a->name, b->name) < 0;
}

/// Sorts by `rank`, the greatest first, and equals by name.
League::Teams ranked(const std::shared_ptr<League>& league, auto rank)
{
    // Works on a copy, so the league's own order stays as it was; a null league gives an empty
    // table.
    League::Teams teams = league ? league->teams : League::Teams{};
    // Teams equal in both rank and name keep their order in the league, so repeated sorts give the
    // same table.
    std::ranges::stable_sort(teams, [rank](const TeamPtr& a, const TeamPtr& b) {
        return rank(*a) != rank(*b) ? rank(*a) > rank(*b) : isNamedBefore(a, b);
    });
    return teams;
}

bool isUsersID(std::string_view team)
{
    // Compares ids, not pointers, and is false while there is no user's team.
    return Soccer::teamPlayer && Soccer::teamPlayer->team == team;
}

// `lead` is the user's goals minus the opponent's. A draw breaks the winning run just as a defeat
// does.
void countUsersResult(int lead)
{
    Analytics& analytics = Soccer::analytics;
    ++(lead > 0 ? analytics.matches_won : lead == 0 ? analytics.matches_draw : analytics.matches_lost);
    if (lead > 0)
        Achievement_Manager::updateAchievementCounter(AchievementID::WIN3ROW, false, true);
    else
        Achievement_Manager::resetAchievementCounter(AchievementID::WIN3ROW, false);

    // Must be tested before the increment below, or the first match would never be seen as the
    // first.
    if (analytics.matches_completed == 0)
        NexoAnalytics::OnFirstMatchCompleted();
    ++analytics.matches_completed;
}

void addResult(Team& team, int scored, int conceded)
{
    ++team.played;
    team.goalsScored += scored;
    team.goalsConceded += conceded;
    // Worked out from the totals rather than adjusted, so it cannot drift away from them.
    team.goalDifference = team.goalsScored - team.goalsConceded;
    if (scored > conceded) {
        ++team.won;
        team.points += pointsForWin;
    } else if (scored == conceded) {
        ++team.drawn;
        team.points += pointsForDraw;
    } else {
        ++team.lost;
    }

    // Called once for each side, but only the user's side reaches the career counters, so a match
    // counts there once.
    if (isUsersID(team.team))
        countUsersResult(scored - conceded);
}

void addToTable(const Fixture& fixture)
{
    if (fixture.isBye() || fixture.cupMatch_leg > 0 || fixture.extraTime)
        return;

    const TeamPtr home = Team::findTeam(fixture.teamHome);
    const TeamPtr away = Team::findTeam(fixture.teamAway);
    // A match of these ids implies that `Soccer::teamPlayer` is set, so reading it here is fine.
    if (isUsersID(fixture.teamHome) || isUsersID(fixture.teamAway))
        Debug_Log::Out(3, "League.updateLeague: player team played = {}", Soccer::teamPlayer->played);
    if (!home || !away) {
        Debug_Log::Out(4, Debug_Log::RED,
                       "League.updateLeague: Warning! tempTeamHome is null or tempTeamAway is null!!!");
        return;
    }

    // Each side gets the score from its own point of view: after a 2-1 home win, the home team
    // enters 2 and 1 for three points, the away team 1 and 2 for a defeat.
    addResult(*home, fixture.goalsScoredHome, fixture.goalsScoredAway);
    addResult(*away, fixture.goalsScoredAway, fixture.goalsScoredHome);
}

}

void League::updateLeague()
{
    // `Save` below writes the entries of the league's list, so the user's live team has to stand
    // there first.
    assignTeamToLeague();
    checkLeague();

    // Nothing marks a fixture as counted, so each list must be passed through once only; a second
    // call would add the same results again.
    for (const Fixture& fixture : Soccer::currentFixtureList)
        addToTable(fixture);
    if (!Soccer::currentFixtureList.empty())
        Soccer::currentLeague->Save();

    const int played = Soccer::teamPlayer->played;
    // In a club season the user plays one league match a week, so the two numbers should agree.
    // The tournament is exempt.
    if (!Game_GlobalVar::gameZenithMode && played != Soccer::saveData.weekNum)
        Debug_Log::OutPause(
            fmt::format("League.updateLeague: Warning! played matches = {}, not matching week number! = {}", played,
                        Soccer::saveData.weekNum),
            5);
}

void League::sortLeague(const std::shared_ptr<League>& league)
{
    // The tuple compares from left to right: with 40 points each, a difference of +12 ranks above
    // +9 whatever the goals scored.
    GUI_Manager::leagueTable =
        ranked(league, [](const Team& team) { return std::tuple(team.points, team.goalDifference, team.goalsScored); });
}

int League::getTeamPosition(const TeamPtr& team)
{
    // Sorting here also replaces the shared `GUI_Manager::leagueTable`, even when no team is then
    // found.
    sortLeague(Soccer::currentLeague);
    const TeamPtr& sought = team ? team : Soccer::teamPlayer;
    if (!sought)
        return 0;

    const Teams& table = GUI_Manager::leagueTable;
    // Found by id, so a different object for the same team still gets its place; index 0 becomes
    // place 1.
    const auto entry = std::ranges::find(table, sought->team, &Team::team);
    return entry != table.end() ? static_cast<int>(entry - table.begin()) + 1 : 0;
}

TeamPtr League::getTeamInPosition(int place)
{
    sortLeague(Soccer::currentLeague);
    const Teams& table = GUI_Manager::leagueTable;
    return place >= 1 && place <= std::ssize(table) ? table[place - 1] : nullptr;
}

void League::sortLeagueAlphabetically()
{
    std::ranges::stable_sort(teams, isNamedBefore);
}

League::Teams League::sortLeagueByQuality(const std::shared_ptr<League>& league, bool descending)
{
    // Negating the quality puts the weakest first, as -12 is greater than -20, while equals still
    // run by name in the usual direction.
    return ranked(league, [descending](const Team& team) { return descending ? team.quality : -team.quality; });
}

void League::checkLeague()
{
    if (!Soccer::currentLeague)
        return;

    for (const TeamPtr& team : Soccer::currentLeague->teams) {
        // The user's team may change in quality, so it is left out.
        if (!isUsersID(team->team) && team->quality_init != team->quality)
            Debug_Log::Out(4, Debug_Log::RED,
                           "League.checkLeague: Warning! Team: {}, quality init = {}, qual = {}, are different!",
                           team->team, team->quality_init, team->quality);
    }
}

int League::NumberOfWeeks()
{
    const std::shared_ptr<League> league = findLeague(Soccer::saveData.playerTeam, true);
    // Each team meets every other twice: 20 teams give 2 × 20 - 2 = 38 weeks. The actual list is
    // counted, not `numTeams`.
    return league ? 2 * static_cast<int>(league->teams.size()) - 2 : 0;
}
