#include "career/fixtures.h"
#include "career/progression.h"
#include "career/tournament.h"
#include "support/club_fixture.h"

#include <set>

namespace {

using enum Football::TournamentState;
using Soccer::saveData;

class TournamentTest : public ClubFixture {
protected:
    static void begin(const std::string& nation, Football::TournamentState stage)
    {
        Game_GlobalVar::gameZenithMode = true;
        Soccer::tournament = {};
        Tournament::LoadTournament();
        Achievement_Manager::InitAchievementList(true);
        saveData.playerTeam = nation;
        saveData.TournamentState = stage;
        Soccer::teamPlayer = Tournament::findTeam(nation);
        Soccer::currentLeague = League::findLeague(nation, false);
        saveData.league = Soccer::currentLeague->league;
    }

    /// The others finish in the order of the group's list.
    static void finishGroupAt(int place)
    {
        int points = 0;
        for (const TeamPtr& team : Soccer::currentLeague->teams) {
            if (team != Soccer::teamPlayer)
                team->points = points -= 2;
        }
        club().points = 1 - 2 * place;
    }

    static void winTie()
    {
        Fixture& tie = Soccer::fixtures.fixtureList.back();
        (tie.teamHome == saveData.playerTeam ? tie.goalsScoredHome : tie.goalsScoredAway) = 1;
    }

    static std::string opponent() { return Fixtures::GetLastFixture().opponentOf(saveData.playerTeam); }

    static std::set<std::pair<std::string, int>> finalsPlaces()
    {
        std::set<std::string> nations;
        std::set<std::pair<std::string, int>> places;
        for (int group = 1; group <= 8; ++group) {
            for (const TeamPtr& team : League::getLeague(s_Country::FINALS, group)->teams) {
                nations.insert(team->team);
                places.emplace(team->team, group);
            }
        }
        EXPECT_EQ(nations.size(), 32u);
        return places;
    }
};

TEST_F(TournamentTest, QualifyingLeadsToThirtyTwoDifferentFinalistsThatARelaunchRestores)
{
    struct Case {
        const char* nation;
        int place;
        int tiesToWin;
        Football::TournamentState outcome;
    };
    constexpr Case cases[] = {
        {"GHANA", 1, 0, CUP_GROUP},     {"GHANA", 2, 0, QUALIFY_FAIL}, {"QATAR", 3, 2, CUP_GROUP},
        {"AUSTRALIA", 1, 0, CUP_GROUP}, {"PERU", 4, 0, CUP_GROUP},     {"CHILE", 5, 1, CUP_GROUP},
        {"CHILE", 6, 0, QUALIFY_FAIL},  {"MEXICO", 4, 1, CUP_GROUP},   {"TAHITI", 1, 2, CUP_GROUP},
        {"CROATIA", 1, 0, CUP_GROUP},   {"DENMARK", 2, 1, CUP_GROUP},  {"FRANCE", 2, 1, CUP_GROUP},
    };
    for (const Case& run : cases) {
        SCOPED_TRACE(fmt::format("{} at {}", run.nation, run.place));
        begin(run.nation, QUALIFY_GROUP);
        ASSERT_EQ(Soccer::tournament.teams.size(), 109u);
        finishGroupAt(run.place);
        ASSERT_TRUE(progression::settleQualifying());
        for (int tie = 0; tie < run.tiesToWin; ++tie) {
            ASSERT_FALSE(Tournament::isInFinals());
            winTie();
            ASSERT_TRUE(progression::settleQualifying());
        }
        EXPECT_EQ(saveData.TournamentState, run.outcome);
        EXPECT_EQ(isEarned(AchievementID::QUALIFIED), run.outcome == CUP_GROUP);

        const auto places = finalsPlaces();
        Tournament::Save();
        Soccer::tournament = Tournament::Load();
        Tournament::LoadTournament();
        Tournament::replaceTeams_FinalsGroups();
        EXPECT_EQ(finalsPlaces(), places);
    }
}

TEST_F(TournamentTest, ATieIsWonOnAggregateAndALevelOneIsNot)
{
    begin("WALES", QUALIFY_FINALS);
    Soccer::fixtures.fixtureList.clear();
    Tournament::addFixture(*Tournament::findTeam("SWEDEN"), 2);
    Soccer::currentFixtureList = {{saveData.weekNum, "SWEDEN", "WALES", 2, 1}};
    Fixtures::updateFixtures();

    Fixture& secondLeg = Soccer::fixtures.fixtureList.back();
    secondLeg.goalsScoredHome = 1;
    EXPECT_FALSE(Tournament::winLastMatch());
    secondLeg.goalsScoredHome = 2;
    EXPECT_TRUE(Tournament::winLastMatch());
}

TEST_F(TournamentTest, AGroupWinnerMeetsFourDifferentSidesOnTheWayToTheTitle)
{
    begin("FRANCE", CUP_GROUP);
    finishGroupAt(1);
    ASSERT_TRUE(progression::settleFinals());
    EXPECT_EQ(opponent(), Soccer::tournament.teams_CUP_16.at(7).team);

    std::set<std::string> met{"FRANCE"};
    for (const auto next : {CUP_QUARTER, CUP_SEMI, CUP_FINAL, CUP_WON}) {
        EXPECT_TRUE(met.insert(opponent()).second);
        winTie();
        ASSERT_TRUE(progression::settleFinals());
        EXPECT_EQ(saveData.TournamentState, next);
    }
    EXPECT_TRUE(isEarned(AchievementID::CHAMPIONS));
}

TEST_F(TournamentTest, ALostBracketIsReported)
{
    begin("FRANCE", CUP_16);
    Tournament::addFixture(*Tournament::findTeam("SPAIN"), 1);
    winTie();
    EXPECT_FALSE(progression::settleFinals());
}

}
