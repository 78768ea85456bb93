/*
 * Takes a nation through qualifying and the finals by setting points and goals directly instead of
 * playing matches. begin rebuilds the global tournament, fixtures and save data; finishGroupAt and
 * winTie then fix a result, and settleQualifying or settleFinals moves the stage on. The tests
 * read the outcome from saveData.TournamentState and the last fixture. This state is global, so
 * each case needs its own begin.
 */
#include "career/calendar/fixtures.h"
#include "career/tournament/progression.h"
#include "career/tournament/tournament.h"
#include "shell/save/batch.h"
#include "support/club_fixture.h"

#include <set>

namespace {

using enum Football::TournamentState;
using Soccer::saveData;

class TournamentTest : public ClubFixture {
protected:
    void SetUp() override
    {
        ClubFixture::SetUp();
        Game_GlobalVar::gameZenithMode = true;
        Achievement_Manager::InitAchievementList(true);
    }

    // The team and league are looked up after the reload, so that they belong to the new
    // tournament. The nation is read after the reset too, so it must not refer to a name that the
    // old one holds.
    static void begin(const std::string& nation, Football::TournamentState stage)
    {
        Soccer::tournament = {};
        Tournament::LoadTournament();
        Soccer::fixtures = {};
        saveData.playerTeam = nation;
        saveData.TournamentState = stage;
        Soccer::teamPlayer = Tournament::findTeam(nation);
        Soccer::currentLeague = League::findLeague(nation, false);
        saveData.league = Soccer::currentLeague->league;
    }

    /// The others finish in a random order.
    static void finishGroupAt(int place)
    {
        // A copy, so that erasing leaves the league whole; the points still reach its teams
        // through the pointers.
        League::Teams others = Soccer::currentLeague->teams;
        std::erase(others, Soccer::teamPlayer);
        for (int points = -2; !others.empty(); points -= 2) {
            const auto next = others.begin() + rng::whole(0, static_cast<int>(others.size()));
            (*next)->points = points;
            others.erase(next);
        }
        // The others hold -2, -4, -6 and so on, and the user gets an odd number between them:
        // place 1 gives -1, above all, and place 3 gives -5, below two. The user is never level
        // with another team.
        club().points = 1 - 2 * place;
    }

    static void winTie()
    {
        // The other side's goals stay as they are, so this wins only a tie that was level.
        Fixture& tie = Soccer::fixtures.fixtureList.back();
        (tie.teamHome == saveData.playerTeam ? tie.goalsScoredHome : tie.goalsScoredAway) = 1;
    }

    static std::string opponent() { return Fixtures::GetLastFixture().opponentOf(saveData.playerTeam); }

    static std::set<std::pair<std::string, int>> finalsPlaces()
    {
        // A nation placed in two groups would still make two different pairs; only the count of
        // bare names shows it.
        std::set<std::string> nations;
        std::set<std::pair<std::string, int>> places;
        for (int group = 1; group <= 8; ++group) {
            const League::Teams& teams = League::getLeague(s_Country::FINALS, group)->teams;
            EXPECT_EQ(teams.size(), 4u);
            for (const TeamPtr& team : teams) {
                nations.insert(team->team);
                places.emplace(team->team, group);
            }
        }
        EXPECT_EQ(nations.size(), 32u);
        return places;
    }

    /// Finishes the group at `place`, then wins `tiesWon` ties and loses the next, if there are that many.
    static void playQualifying(const std::string& nation, int place, int ties, int tiesWon)
    {
        begin(nation, QUALIFY_GROUP);
        finishGroupAt(place);
        ASSERT_TRUE(progression::settleQualifying());
        // Of 2 ties, winning 0 plays one, winning 1 plays both and loses the second, and winning 2
        // plays both. A lost tie is simply left without a goal.
        for (int tie = 0; tie < std::min(ties, tiesWon + 1); ++tie) {
            ASSERT_EQ(Fixtures::GetLastFixture().cupMatch_leg, 2);
            ASSERT_NE(opponent(), nation);
            if (tie < tiesWon)
                winTie();
            ASSERT_TRUE(progression::settleQualifying());
        }
    }

    /// The user is one of 32 different finalists, whom the saved changes put into the same groups again.
    static void expectSoundFinals()
    {
        ASSERT_EQ(saveData.TournamentState, CUP_GROUP);
        const auto places = finalsPlaces();
        EXPECT_TRUE(places.contains({saveData.playerTeam, saveData.league}));

        Tournament::Save();
        Soccer::teamPlayer = nullptr;
        Soccer::tournament = Tournament::Load();
        Tournament::LoadTournament();
        Tournament::replaceTeams_FinalsGroups();
        EXPECT_EQ(finalsPlaces(), places);
    }
};

TEST_F(TournamentTest, EveryNationFromEveryPlaceReachesItsProperEnd)
{
    struct Route {
        s_Country continent;
        int directPlaces;
        int tiesForNextPlace;
    };
    using enum s_Country;
    // For Asia, places 1 and 2 go straight through, place 3 must win two ties, and any lower place
    // is out.
    constexpr Route routes[] = {{AFRICA, 1, 0}, {AMERICA_NORTH, 3, 1}, {AMERICA_SOUTH, 4, 1},
                                {ASIA, 2, 2},   {EUROPE, 1, 1},        {OCEANIA, 0, 2}};

    const save::Batch keepsSavesInMemory;
    begin("WALES", QUALIFY_GROUP);
    for (const Route& route : routes) {
        for (const std::string& nation : Tournament::TeamIds(*Soccer::tournament.teamsOf(route.continent))) {
            begin(nation, QUALIFY_GROUP);
            for (int place = Soccer::currentLeague->numTeams; place >= 1; --place) {
                const int ties = place == route.directPlaces + 1 ? route.tiesForNextPlace : 0;
                for (int tiesWon = 0; tiesWon <= ties; ++tiesWon) {
                    SCOPED_TRACE(fmt::format("{} at place {}, winning {} of {} ties", nation, place, tiesWon, ties));
                    playQualifying(nation, place, ties, tiesWon);
                    // Without the check on ties, a place that has none would pass as having won
                    // all 0 of them.
                    if (place <= route.directPlaces || (ties > 0 && tiesWon == ties))
                        expectSoundFinals();
                    else
                        ASSERT_EQ(saveData.TournamentState, QUALIFY_FAIL);
                }
            }
        }
    }
}

TEST_F(TournamentTest, ATieIsWonOnAggregateAndALevelOneIsNot)
{
    begin("WALES", QUALIFY_FINALS);
    Tournament::addFixture(*Tournament::findTeam("SWEDEN"), 2);
    // Wales lost the first leg 2-1. One goal in the second makes it 2-2, which is no win despite
    // the away goal; two make it 3-2.
    Soccer::currentFixtureList = {{saveData.weekNum, "SWEDEN", "WALES", 2, 1}};
    Fixtures::updateFixtures();

    Fixture& secondLeg = Soccer::fixtures.fixtureList.back();
    secondLeg.goalsScoredHome = 1;
    EXPECT_FALSE(Tournament::winLastMatch());
    secondLeg.goalsScoredHome = 2;
    EXPECT_TRUE(Tournament::winLastMatch());
}

TEST_F(TournamentTest, TheTopTwoOfEveryFinalsGroupMeetFourDifferentSidesOnTheWayToTheTitle)
{
    for (int group = 1; group <= 8; ++group) {
        for (int place = 1; place <= 4; ++place) {
            SCOPED_TRACE(fmt::format("group {}, place {}", group, place));
            begin("FRANCE", CUP_GROUP);
            // The first call gives a fresh tournament to pick the team from; the name is copied
            // because the second call resets that tournament.
            begin(std::string(League::getLeague(s_Country::FINALS, group)->teams.at(0)->team), CUP_GROUP);
            finishGroupAt(place);
            ASSERT_TRUE(progression::settleFinals());
            ASSERT_EQ(saveData.TournamentState, place <= 2 ? CUP_16 : CUP_OUT);
            if (place > 2)
                continue;

            // Place 1 gives 2 and place 2 gives 1, the other side that goes through.
            const std::string groupMate = League::getTeamInPosition(3 - place)->team;
            EXPECT_EQ(Team::findLeagueNumber(opponent()), group % 2 != 0 ? group + 1 : group - 1);
            std::set<std::string> met{saveData.playerTeam};
            // The stage that winning the present tie leads to: the first pass checks the opponent
            // in the last 16, and the pass with CUP_WON the one in the final, where alone the
            // group mate may turn up.
            for (const auto next : {CUP_QUARTER, CUP_SEMI, CUP_FINAL, CUP_WON}) {
                EXPECT_TRUE(met.insert(opponent()).second);
                EXPECT_TRUE(next == CUP_WON || opponent() != groupMate);
                winTie();
                ASSERT_TRUE(progression::settleFinals());
                EXPECT_EQ(saveData.TournamentState, next);
            }
        }
    }
}

TEST_F(TournamentTest, ALostBracketIsReported)
{
    // Enters the last 16 with a single tie and no group stage settled before it, so winning has no
    // complete bracket to lead on into.
    begin("FRANCE", CUP_16);
    Tournament::addFixture(*Tournament::findTeam("SPAIN"), 1);
    winTie();
    EXPECT_FALSE(progression::settleFinals());
}

}
