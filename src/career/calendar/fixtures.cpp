/*
 * Draws up the calendar of a competition, answers questions about it and enters results.
 * `InitFixtureList` shuffles the teams, lays the round-robin grid of positions over that order,
 * sorts the fixtures by week and saves them. Results come from `Soccer::currentFixtureList`, which
 * `updateFixtures` copies into the calendar in memory without saving. `NoUpcomingMatches` and
 * `GetLastFixture` look only at the last entry, so the calendar must stay sorted by week.
 */
#include "career/calendar/fixtures.h"
#include "career/record_checks.h"

#include "career/leagues/league.h"
#include "career/tournament/tournament.h"
#include "engine/core/random.h"
#include "shell/flags/flags.h"
#include "shell/save/record.h"
#include "shell/save/save_data.h"
#include "squad/team.h"

#include <algorithm>
#include <tuple>

namespace {

void clearTableFigures(Team& team)
{
    team.played = team.won = team.drawn = team.lost = 0;
    team.goalsScored = team.goalsConceded = team.goalDifference = team.points = 0;
}

/// The league's ids in a random order, made even with the bye.
std::vector<std::string> drawOrder(const League& league)
{
    std::vector<std::string> pool;
    for (const TeamPtr& team : league.teams)
        pool.push_back(team->team);
    // Five teams become six, so everyone has an opponent each round and whoever draws the bye
    // rests.
    if (pool.size() % 2 != 0)
        pool.emplace_back(byeTeam);

    std::vector<std::string> order;
    while (!pool.empty()) {
        const auto drawn = pool.begin() + rng::whole(0, static_cast<int>(pool.size()));
        order.push_back(std::move(*drawn));
        pool.erase(drawn);
    }
    return order;
}

// The order of the sides matters: the return match of the same two teams is another pairing.
bool isSamePairing(const Fixture& a, const Fixture& b)
{
    return a.teamHome == b.teamHome && a.teamAway == b.teamAway;
}

}

// Four teams give three rounds, as positions with the home side first: 0-3 and 1-2, then 3-2 and
// 0-1, then 1-3 and 2-0. The number of teams must be even, or one would be left without a match.
std::vector<std::vector<FixtureMatch>> Fixtures::GenerateFixtures(int teams)
{
    const int rounds = teams - 1;
    const int matches = teams / 2;

    // The last team stands still while the others circle it. Taking the turns of the circle from its two halves
    // alternately keeps anyone from a long run of home matches.
    std::vector<std::vector<FixtureMatch>> grid;
    for (int round = 0; round < rounds; ++round) {
        const bool isOdd = round % 2 != 0;
        const int turn = isOdd ? matches + round / 2 : round / 2;
        const FixtureMatch withFixedTeam{turn % rounds, rounds};

        // Flipping the odd rounds makes the fixed team, whose position is `rounds`, play away and
        // at home in turn. In the other pairings `rounds` is added before subtracting, because `%`
        // of a negative number would give a negative position.
        auto& pairings = grid.emplace_back(1, isOdd ? flip(withFixedTeam) : withFixedTeam);
        for (int match = 1; match < matches; ++match)
            pairings.push_back({(turn + match) % rounds, (rounds + turn - match) % rounds});
    }
    return grid;
}

void Fixtures::InitFixtureList(bool homeAndAway)
{
    std::vector<Fixture>& calendar = Soccer::fixtures.fixtureList;
    calendar.clear();

    // Done before the league is looked at, so the user's figures are cleared even when there is no
    // league to draw for. The calendar then stays empty and is not saved.
    if (Soccer::teamPlayer) {
        clearTableFigures(*Soccer::teamPlayer);
        League::assignTeamToLeague();
    }
    if (!Soccer::currentLeague || Soccer::currentLeague->teams.empty())
        return;
    for (const TeamPtr& team : Soccer::currentLeague->teams)
        clearTableFigures(*team);

    const std::vector<std::string> order = drawOrder(*Soccer::currentLeague);
    const auto grid = GenerateFixtures(static_cast<int>(order.size()));
    const auto add = [&](int week, FixtureMatch match) {
        calendar.push_back({.weekNum = week, .teamHome = order[match.home], .teamAway = order[match.away]});
    };
    const int rounds = static_cast<int>(grid.size());
    for (int round = 0; round < rounds; ++round) {
        for (const FixtureMatch match : grid[round]) {
            add(round + 1, match);
            // The second half repeats the first with the sides swapped. With four teams the
            // matches of week 1 return in week 4, and the season lasts six weeks.
            if (homeAndAway)
                add(rounds + round + 1, flip(match));
        }
    }

    // The return matches were added in between the first ones, so the weeks are out of order until
    // here.
    std::ranges::sort(calendar, {}, [](const Fixture& fixture) { return std::tie(fixture.weekNum, fixture.teamHome); });
    Save();
}

std::vector<Fixture> Fixtures::weeklyFixtureList(int weekNum)
{
    std::vector<Fixture> week;
    for (const Fixture& fixture : Soccer::fixtures.fixtureList) {
        if (fixture.weekNum == weekNum)
            week.push_back(fixture);
    }
    return week;
}

void Fixtures::updateFixtures()
{
    for (Fixture& fixture : Soccer::fixtures.fixtureList) {
        if (fixture.weekNum != Soccer::saveData.weekNum)
            continue;
        for (const Fixture& result : Soccer::currentFixtureList) {
            // A bye has no score to enter. A fixture without a matching result keeps the goals it
            // has.
            if (result.isBye() || !isSamePairing(result, fixture))
                continue;
            // The first leg's goals are passed on to the tournament, since the second leg carries
            // them as its aggregate.
            if (fixture.cupMatch_leg == 1)
                Tournament::updateNextFixture(result.goalsScoredHome, result.goalsScoredAway);
            fixture.goalsScoredHome = result.goalsScoredHome;
            fixture.goalsScoredAway = result.goalsScoredAway;
        }
    }
}

bool Fixtures::NoUpcomingMatches()
{
    const std::vector<Fixture>& calendar = Soccer::fixtures.fixtureList;
    // Fixtures of the current week still count as upcoming: if the last is in week 6, this turns
    // true in week 7.
    return calendar.empty() || calendar.back().weekNum < Soccer::saveData.weekNum;
}

Fixture Fixtures::GetLastFixture()
{
    const std::vector<Fixture>& calendar = Soccer::fixtures.fixtureList;
    return calendar.empty() ? Fixture{} : calendar.back();
}

std::string Fixtures::GetNextFixtureOpponent()
{
    const std::string& user = Soccer::saveData.playerTeam;
    for (const Fixture& fixture : weeklyFixtureList(Soccer::saveData.weekNum)) {
        // In a free week the bye is passed over, so its id is never shown as an opponent.
        if (fixture.involves(user) && !fixture.isBye())
            return displayName(fixture.opponentOf(user));
    }
    return {};
}

std::string Fixtures::displayName(const std::string& team)
{
    const TeamPtr found = Team::findTeam(team);
    return found ? Game_GlobalFunc::getClubOrCountry(*found) : team;
}

void Fixtures::Save()
{
    save::fixtures.write(Soccer::fixtures, {}, record_check::fixtures);
}

Fixtures Fixtures::Load()
{
    // Goals are added up into tables and aggregates, so those of a damaged save are kept where no sum can overflow.
    constexpr int mostGoals = 999;
    // Goals out of range are pulled to between 0 and 999 instead of costing the user the whole
    // calendar.
    Fixtures calendar = save::fixtures.read<Fixtures>(record_check::fixtures);
    for (Fixture& fixture : calendar.fixtureList) {
        for (int* goals :
             {&fixture.goalsScoredHome, &fixture.goalsScoredAway, &fixture.aggregate_Home, &fixture.aggregate_Away})
            *goals = maths::clamp(*goals, 0, mostGoals);
    }
    return calendar;
}
