/*
 * Checks the league rules on a club fixture without playing through the screens: the calendar,
 * simulated results, the table, money, club data and promotion. Most tests write directly into the
 * shared Soccer state, call one or more career functions and then read back either that state or
 * the saved files. The order of calls matters where one result feeds the next: fixtures are made
 * before matches are simulated, results are stored before the table is updated, and leagues are
 * rebuilt before saved moves are applied. Two helpers write club data as text, so that the loader
 * itself is tested too.
 */
#include "career/calendar/fixtures.h"
#include "career/economy.h"
#include "career/leagues/promotion.h"
#include "support/club_fixture.h"

#include <limits>
#include <map>
#include <set>

namespace {

using LeagueTest = ClubFixture;
using Soccer::currentLeague;

std::string clubRow(std::string_view country, int tier, std::string_view id, int quality = 10)
{
    // The id fills two columns, as argument 2 is used twice: "B" gives the id B and the name "B
    // Town". The 0,0,255 before the formations is the second colour, blue.
    return fmt::format("{0},{1},{2},{2} Town,{3},HOOPS,255,0,0,0,0,255,FOUR_FIVE_ONE,FOUR_TWO_FOUR,FIVE_FOUR_ONE,500\n",
                       country, tier, id, quality);
}

/// Five Italian tiers of eight clubs: "1a" to "5h".
std::string pyramid()
{
    std::string text = "header\n";
    for (int tier = 1; tier <= 5; ++tier) {
        // Quality runs from 1 for 'a' to 8 for 'h' in every tier, so the letter tells how strong a
        // club is.
        for (char club = 'a'; club <= 'h'; ++club)
            text += clubRow("ITALY", tier, fmt::format("{}{}", tier, club), club - 'a' + 1);
        text += "\n";
    }
    return text;
}

// The club must be in one of the loaded leagues, as the result is used without a check.
int tierOf(std::string_view club)
{
    return League::findLeague(club, false)->league;
}

TEST_F(LeagueTest, EveryoneMeetsEveryoneAndPlaysOnceAWeek)
{
    struct Case {
        int teams;
        bool homeAndAway;
        int weeks;
        std::size_t matches;
    };
    // Twenty teams need 19 weeks a round, so 38 weeks and 20 * 19 = 380 matches. With three teams
    // one rests each week, so a round takes 3 weeks and not 2. A lone team has two weeks of byes
    // and no match. The cases go from large to small because resize() can only cut the list:
    // growing it would add empty pointers.
    for (const Case expected : {Case{20, true, 38, 380}, {4, false, 3, 6}, {3, true, 6, 6}, {1, true, 2, 0}}) {
        currentLeague->teams.resize(expected.teams);
        // Points left from before show whether a new calendar also clears the table.
        club().points = 7;
        Fixtures::InitFixtureList(expected.homeAndAway);

        std::set<std::pair<std::string, std::string>> pairings;
        std::set<std::pair<int, std::string>> appearances;
        std::map<std::string, std::string> venues; // Of each side's matches in the first round: 'H' or 'A' a week.
        const int firstRound = expected.homeAndAway ? expected.weeks / 2 : expected.weeks;
        for (const Fixture& fixture : Soccer::fixtures.fixtureList) {
            // The pair is ordered, home side first, so the return match counts as a new pairing
            // while a repeat at the same ground fails.
            EXPECT_TRUE(fixture.isBye() || pairings.emplace(fixture.teamHome, fixture.teamAway).second);
            // Byes count here too. As no more than one team rests in a week, the bye's own name
            // also appears once a week at most.
            EXPECT_TRUE(appearances.emplace(fixture.weekNum, fixture.teamHome).second);
            EXPECT_TRUE(appearances.emplace(fixture.weekNum, fixture.teamAway).second);
            if (!fixture.isBye() && fixture.weekNum <= firstRound) {
                venues[fixture.teamHome] += 'H';
                venues[fixture.teamAway] += 'A';
            }
        }
        EXPECT_EQ(pairings.size(), expected.matches);
        // Two matches in a row at the same kind of ground are allowed, three are not: "HHAAH"
        // passes and "HAAAH" fails. Weeks with a bye add no letter, so the matches on both sides
        // of one count as neighbours.
        for (const auto& [team, run] : venues)
            EXPECT_TRUE(run.find("HHH") == run.npos && run.find("AAA") == run.npos) << team << ": " << run;
        EXPECT_EQ(Fixtures::GetLastFixture().weekNum, expected.weeks);
        EXPECT_EQ(club().points, 0);
    }
}

TEST_F(LeagueTest, TheUsersPlayedMatchAndItsScorersReachTheSavedCalendar)
{
    Achievement_Manager::InitAchievementList(true);
    Soccer::saveData.weekNum = 1;
    Fixtures::InitFixtureList(true);
    const auto usersFixture = [](const Fixtures& calendar) {
        return *std::ranges::find_if(calendar.fixtureList, [](const Fixture& f) { return f.involves(club().team); });
    };
    Soccer::nextFixture = usersFixture(Soccer::fixtures);

    Match& match = *Soccer::matchCurrent;
    // This goal falls in a league match and has to be kept. The next is stored while the match is
    // a friendly and must leave no scorer, so one entry, of minute 12, is expected in the end.
    Fixtures::storeScorer(nullptr, nullptr, 12, false);
    match.type = Football::Match_Type::FRIENDLY;
    Fixtures::storeScorer(nullptr, nullptr, 80, false);
    match.match_time = 90;
    match.score_teamPlayer = 9;
    match.score_teamOpponent = 1;
    // This draws the week's other matches, while the user's 9-1 must pass through unchanged. The
    // table is built from the fixtures, so updateLeague() comes last, and it has to save the table
    // itself, since the test reads it back with no further Save().
    match.simulateResults();
    Fixtures::updateFixtures();
    Fixtures::Save();
    League::updateLeague();

    const Fixture saved = usersFixture(Fixtures::Load());
    // The user's club may be at home or away in its first fixture, so its goals are looked up by
    // side.
    EXPECT_EQ(saved.teamHome == club().team ? saved.goalsScoredHome : saved.goalsScoredAway, 9);
    ASSERT_EQ(saved.scorers.size(), 1u);
    EXPECT_EQ(saved.scorers[0].time, 12);
    EXPECT_EQ(League::getTeamPosition(), 1);
    for (const TeamPtr& team : League::Load())
        EXPECT_EQ(team->played, 1);
}

TEST_F(LeagueTest, ADamagedSavesQualitiesGoalsAndTableComeBackWhereNoDrawOrSumOverflows)
{
    Soccer::saveData.weekNum = 1;
    Fixtures::InitFixtureList(true);
    Fixture& first = Soccer::fixtures.fixtureList.front();
    first.goalsScoredHome = 4;
    // The extremes go into the files as they are, and it is loading that has to bring them into
    // range. The valid 4 goals must survive that.
    first.aggregate_Home = std::numeric_limits<int>::max();
    first.aggregate_Away = std::numeric_limits<int>::min();
    currentLeague->teams.at(1)->quality = std::numeric_limits<int>::max();
    currentLeague->teams.at(2)->quality_init = -3;
    currentLeague->teams.at(2)->goalsScored = std::numeric_limits<int>::max();
    currentLeague->teams.at(2)->goalsConceded = 2;
    Fixtures::Save();
    currentLeague->Save();

    const Fixture loaded = Fixtures::Load().fixtureList.front();
    EXPECT_EQ(loaded.goalsScoredHome, 4);
    EXPECT_EQ(loaded.aggregate_Home, 999);
    EXPECT_EQ(loaded.aggregate_Away, 0);
    const League::Teams teams = League::Load();
    EXPECT_EQ(teams.at(0)->quality, club().quality);
    EXPECT_EQ(teams.at(1)->quality, 30);
    EXPECT_EQ(teams.at(2)->quality_init, 0);
    // The difference is worked out from goals already cut to their limit: 99'999 scored less 2
    // conceded. Taken from the raw values it would be far larger.
    EXPECT_EQ(teams.at(2)->goalDifference, 99'997);
}

TEST_F(LeagueTest, ResultsThatNobodyPlaysFollowQualityAndAMatchEndedEarlyIsPlayedOut)
{
    Team& strong = *currentLeague->teams.at(1);
    Team& weak = *currentLeague->teams.at(2);
    strong.quality = 28;
    weak.quality = 8;
    constexpr int matches = 2000;
    int goals = 0, strongWins = 0, homeGoalsOfEquals = 0;
    for (int match = 0; match < matches; ++match) {
        // The sides swap grounds with every match, so the advantage of playing at home favours
        // neither of them in the count of wins.
        const bool isStrongHome = match % 2 == 0;
        const Fixture result =
            Match::simulateMatchResult(isStrongHome ? strong : weak, isStrongHome ? weak : strong, 0, 0, 0);
        const int homeLead = result.goalsScoredHome - result.goalsScoredAway;
        goals += result.goalsScoredHome + result.goalsScoredAway;
        // The lead is seen from the home side, so its sign is turned when the strong team is away:
        // a 0-2 there is a lead of -2 and counts as a win.
        strongWins += (isStrongHome ? homeLead : -homeLead) > 0;

        // A team drawn against itself has no edge in quality, so what surplus the home side
        // gathers over all matches comes from the ground.
        const Fixture equals = Match::simulateMatchResult(strong, strong, 0, 0, 0);
        homeGoalsOfEquals += equals.goalsScoredHome - equals.goalsScoredAway;
    }
    EXPECT_NEAR(1.0 * goals / matches, 2.47, 0.15);
    EXPECT_GT(strongWins, matches * 8 / 10);
    EXPECT_GT(homeGoalsOfEquals, 0);

    Match& live = *Soccer::matchCurrent;
    for (int match = 0; match < 300; ++match) {
        // With no time left nothing may be added to the 2-3. The results are random, so one pass
        // would prove little.
        const Fixture fullTime = Match::simulateMatchResult(club(), weak, Match::fullTime, 2, 3);
        ASSERT_EQ(std::tuple(fullTime.goalsScoredHome, fullTime.goalsScoredAway), std::tuple(2, 3));
        ASSERT_EQ(std::tuple(live.score_teamPlayer, live.score_teamOpponent), std::tuple(2, 3));
    }

    // Ended at the hour, 0-1 up away from home: the rest is drawn, and the user's goals keep their minutes.
    while (Soccer::nextFixture.scorers.empty()) {
        // The user's club is away here, so its goals are the second of the two scores. The loop
        // goes on until a draw gives it a goal, as the check of the minutes below needs at least
        // one scorer.
        const Fixture rest = Match::simulateMatchResult(weak, club(), 60, 0, 1);
        EXPECT_GE(rest.goalsScoredAway, 1);
        EXPECT_EQ(std::tuple(live.score_teamPlayer, live.score_teamOpponent),
                  std::tuple(rest.goalsScoredAway, rest.goalsScoredHome));
        // The goal already scored at the hour gets no new entry: a final 1-3 lists two scorers.
        EXPECT_EQ(std::ssize(Soccer::nextFixture.scorers), rest.goalsScoredAway - 1);
    }
    for (const Scorers& goal : Soccer::nextFixture.scorers)
        EXPECT_TRUE(goal.time >= 60 && goal.time < Match::fullTime) << goal.time;
}

TEST_F(LeagueTest, TheTableCountsNoTiesAndRanksByPointsDifferenceGoalsAndName)
{
    Achievement_Manager::InitAchievementList(true);
    Soccer::saveData.weekNum = 1;
    // The first four matches count. The other four must not, be it for a bye, for the extra fields
    // that are set or for an opponent outside the league. Each is a 9-0, so its winner would go
    // straight to the top if it were counted.
    Soccer::currentFixtureList = {
        {1, "CLUB_0", "CLUB_1", 1, 0},
        {1, "CLUB_2", "CLUB_3", 1, 2},
        {1, "CLUB_4", "CLUB_5", 3, 0},
        {1, "CLUB_7", "CLUB_6", 4, 4},
        {1, "CLUB_8", "*BYE*", 9, 0},
        {1, "CLUB_9", "CLUB_10", 9, 0, 1},
        {1, "CLUB_11", "CLUB_12", 9, 0, 0, true},
        {1, "CLUB_13", "NOBODY", 9, 0},
    };
    League::updateLeague();

    int place = 0;
    // CLUB_4 leads with a difference of 3. CLUB_3 and CLUB_0 both have 1, but CLUB_3 scored two
    // goals to one. CLUB_6 and CLUB_7 drew 4-4 and are level in everything, so the name decides.
    for (const char* expected : {"CLUB_4", "CLUB_3", "CLUB_0", "CLUB_6", "CLUB_7"})
        EXPECT_EQ(League::getTeamInPosition(++place)->team, expected);
    EXPECT_EQ(League::getTeamInPosition(6)->points, 0);
    EXPECT_EQ(League::getTeamInPosition(21), nullptr);
}

TEST_F(LeagueTest, MoneyFollowsCountryAndTier)
{
    EXPECT_EQ(currentLeague->Money_Prize(1), 20'000'000);
    EXPECT_EQ(currentLeague->Money_Prize(20), 1'000'000);
    EXPECT_EQ(Game_GlobalFunc::Ad_GetCash(), 1'315'789);
    EXPECT_FLOAT_EQ(currentLeague->LeagueCombo(club().quality * 2), 20);

    *currentLeague = {.country = s_Country::USA, .league = 5, .numTeams = 8};
    // The new league has no teams in its list, so the prize for the last place has to come from
    // numTeams.
    EXPECT_EQ(currentLeague->Money_Prize(8), 857);
    *currentLeague = {.country = s_Country::CHINA, .league = 3};
    EXPECT_EQ(currentLeague->Money_TV(), 86'666);
    // A loss is scaled just as a gain is and keeps its sign.
    EXPECT_EQ(currentLeague->Money_League(-1000), -866);
}

TEST_F(LeagueTest, BadRowsOfTheClubDataArePassedOver)
{
    // Only A, B and C are whole rows. The short row, the lone comma, the blank line and the tier
    // that is no number are dropped without stopping the rows after them.
    League::LoadAllLeagues("header\r\n" + clubRow("USA", 1, "A") + "USA,1,SHORT,Short\n" + clubRow("USA", 1, "B") +
                           ",\n\n" + clubRow("USA", 2, "C") + "USA,two,D\n");
    // An empty column keeps the old value, so A moves down with quality 25 and its colours as
    // before. B's unreadable quality rejects its whole row, the new name included. C stays put, as
    // there is no tier 9, and a club of a country without leagues is not added.
    League::updateLeagueData("header\nUSA,2,A,,25,,,,,,,,,,,\nUSA,2,B,Renamed,bad,,,,,,,,,,,\nUSA,9,C,,,,,,,,,,,,,\n" +
                             clubRow("USA", 1, "NEW") + clubRow("CHINA", 1, "HOMELESS"));

    ASSERT_EQ(Soccer::allLeagues.size(), 2u);
    const League& top = *League::getLeague(s_Country::USA, 1);
    const League& second = *League::getLeague(s_Country::USA, 2);
    EXPECT_EQ(top.numTeams, 2);
    ASSERT_TRUE(top.find("B") && top.find("NEW") && second.find("A") && second.find("C"));
    EXPECT_EQ(top.find("B")->name, "B Town");
    EXPECT_EQ(second.find("A")->quality, 25);
    EXPECT_EQ(second.find("A")->color_A02, colors::blue);
}

TEST_F(LeagueTest, ThreeClubsCrossEachBoundaryAndTheMovesOutliveARebuild)
{
    League::LoadAllLeagues(pyramid());
    // The middle tier has a boundary above and one below. Three clubs cross each of them in both
    // directions, which makes 12 changes.
    currentLeague = League::getLeague(s_Country::ITALY, 3);
    for (const TeamPtr& team : currentLeague->teams)
        team->points = team->quality;
    Save_Changes::PromotionRelegation();
    ASSERT_EQ(Soccer::saveChanges.size(), 12u);

    Soccer::saveChanges = Save_Changes::Load();
    // The first two changes name an unknown club and a tier that does not exist: they stay in the
    // list but must move nobody. The third puts 5a where it already is, so it is removed: 12 + 3 -
    // 1 = 14.
    Save_Changes::AddChange({s_Country::ITALY, 2, "FOLDED"});
    Save_Changes::AddChange({s_Country::ITALY, 9, "1a"});
    Save_Changes::AddChange({s_Country::ITALY, 5, "5a"});
    League::LoadAllLeagues(pyramid());
    // This has to run while the clubs are still in the tiers of the club data. After the moves
    // each club would already be in its saved tier, and the changes would look needless.
    Save_Changes::RemoveUnchanged();
    Save_Changes::InitChangesToClubs();

    EXPECT_EQ(Soccer::saveChanges.size(), 14u);
    for (const auto& league : Soccer::allLeagues)
        EXPECT_EQ(league->teams.size(), 8u);
    for (const auto& [club, tier] : {std::pair{"3h", 2}, {"3f", 2}, {"3e", 3}, {"3d", 3}, {"3c", 4}, {"3a", 4}})
        EXPECT_EQ(tierOf(club), tier) << club;
}

}
