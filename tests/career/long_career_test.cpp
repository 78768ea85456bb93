// Whole careers in the running game: many seasons, and a relaunch at every step.

#include "career/calendar/history.h"
#include "career/leagues/promotion.h"
#include "career/transfers.h"
#include "engine/storage/xml.h"
#include "shell/save/archive.h"
#include "shell/save/club_names.h"
#include "shell/save/save_settings.h"
#include "shell/startup/bootstrap.h"
#include "support/career_fixture.h"
#include "support/log_capture.h"

#include <gmock/gmock.h>

#include <set>
#include <sstream>

namespace {

using enum Football::TournamentState;
using Soccer::saveData;

// The tests compare the whole career as text before and after a relaunch, so a value that is not
// saved, or is loaded differently, fails with both texts in the message.
class LongCareer : public CareerFixture {
protected:
    /// What the user can see of the career, as text.
    static std::string standing()
    {
        std::string text =
            fmt::format("{} {} season {} week {} cash {} drinks {}\n", saveData.playerTeam, saveData.TournamentState,
                        saveData.seasonNum, saveData.weekNum, saveData.cash, saveData.drinks);
        // The table is sorted first because the loop below reads leagueTable in its order.
        League::sortLeague(Soccer::currentLeague);
        for (const TeamPtr& team : GUI_Manager::leagueTable)
            text += fmt::format("{} {} {}-{}-{} {}:{} {}\n", team->team, team->name, team->won, team->drawn, team->lost,
                                team->goalsScored, team->goalsConceded, team->points);
        for (const Position& slot : Soccer::positionsList)
            text += fmt::format("{} ", slot.memberID);
        for (const auto& league : Soccer::allLeagues) {
            for (const TeamPtr& team : league->teams)
                text += fmt::format("{} in {}\n", team->team, league->name);
        }

        // A copy is sorted by ID, so the order of the squad in memory makes no difference and the
        // club's own list is left as it is.
        std::vector<MemberPtr> squad = club().squad;
        std::ranges::sort(squad, {}, &Member::ID);
        for (const MemberPtr& member : squad)
            text += fmt::format("{} {} age {} quality {} fitness {} wage {} goals {} in {}\n", member->ID,
                                member->getName(), member->ageYears, member->quality, member->fitness, member->wage,
                                member->goals, member->appearances);
        return text + xml::toText(Soccer::fixtures) + xml::toText(Soccer::transferList) +
               xml::toText(Soccer::historyList) + xml::toText(Soccer::tournament);
    }

    /// Forgets the career and starts again from its files, which must bring all of it back.
    static void relaunch()
    {
        // The text must be taken before anything is cleared. What is then emptied by hand can come
        // back only from the files, so a forgotten value cannot pass by still being in memory.
        const std::string before = standing();
        Soccer::Restart("", true);
        saveData = {};
        Soccer::fixtures = {};
        Soccer::tournament = {};
        Soccer::transferList.clear();
        Soccer::positionsList.clear();
        Soccer::edit_ClubNameList.clear();
        runTo(Game_State::PRACTICE);
        // A failed ASSERT leaves just this function. Callers that must stop as well wrap the call
        // in ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(standing(), before);
    }

    /// Sells a starter, buys the market's cheapest player and fills the gap.
    static void trade()
    {
        // The sale leaves a hole in the eleven, which is filled last, when the new player is there
        // to be picked.
        Transfers::playerSell(Soccer::positionsList.at(5).member);
        Transfers::playerPurchase(std::ranges::min(Soccer::transferList, {}, &Member::value));
        fillEleven();
    }

    static void expectEveryClubInOneFullLeague()
    {
        std::set<std::string> clubs;
        for (const auto& league : Soccer::allLeagues) {
            EXPECT_EQ(std::ssize(league->teams), league->numTeams) << league->name;
            for (const TeamPtr& team : league->teams)
                EXPECT_TRUE(clubs.insert(team->team).second) << team->team;
        }
        // The insert above finds a club that is in two leagues, and the total finds one that has
        // dropped out of all of them.
        EXPECT_EQ(clubs.size(), 630u);
    }

    static void expectCashLogToAddUp()
    {
        std::int64_t balance = saveData.cash_startSeason;
        // Each line starts with an amount and the cash after it. From 1000, a line "-200 800"
        // fits, and the next one has to go on from 800. The last balance must be the cash of
        // today, so a payment that skipped the log shows as well.
        for (const std::string& line : saveData.scoreLog) {
            std::int64_t amount = 0, after = 0;
            std::istringstream(line) >> amount >> after;
            ASSERT_EQ(balance += amount, after) << line;
        }
        EXPECT_EQ(balance, saveData.cash);
    }

    // Collects lines for the whole test, relaunches included, so a payment made twice is counted
    // twice.
    LogCapture log;
};

TEST_F(LongCareer, TenSeasonsUpThePyramidAndDownAgainKeepClubsAndAccountsWhole)
{
    startInLeague(s_Country::USA, 5);
    const std::vector<MemberPtr> founders = club().squad;

    // Five seasons are won and five lost. Tier 1 comes twice because the title won there in season
    // 5 leads no higher, and the fall begins a season later.
    for (const int tier : {5, 4, 3, 2, 1, 1, 2, 3, 4, 5}) {
        SCOPED_TRACE(fmt::format("season {}", saveData.seasonNum));
        ASSERT_EQ(Soccer::currentLeague->league, tier);
        const bool isRising = saveData.seasonNum <= 5;
        trade();
        // The flags serve as goals: 1-0 in each week of a rising season, 0-1 in each week of a
        // falling one. That makes the final place certain, first or last.
        while (!Fixtures::NoUpcomingMatches())
            playWeek(isRising, !isRising);

        GUI_OnClick::OnClick_Match();
        expectCashLogToAddUp();
        // Weeks and cash are noted before the season turns, as the history and the new season's
        // starting cash must match the old season's end.
        const int weeks = League::NumberOfWeeks(), cash = saveData.cash;
        const int place = isRising ? 1 : Soccer::currentLeague->numTeams;
        turnSeason();
        beginSeason();

        // The newest season stands at the front of the list.
        const History& season = Soccer::historyList.front();
        EXPECT_EQ(std::tuple(season.league, season.position, season.played, season.cash_end),
                  std::tuple(tier, place, weeks, cash));
        EXPECT_EQ(saveData.cash_startSeason, cash);
        EXPECT_THAT(club().NumberValidPlayers(), testing::AllOf(testing::Ge(11), testing::Le(Team::maxSquad)));
        expectEveryClubInOneFullLeague();
    }

    EXPECT_EQ(Soccer::historyList.size(), 10u);
    // After ten seasons a member under 20 must have joined on the way, so the squad is being
    // renewed and not just growing older.
    EXPECT_TRUE(std::ranges::any_of(club().squad, [](const MemberPtr& member) { return member->ageYears < 20; }));
    for (const MemberPtr& member : club().squad)
        EXPECT_TRUE(member->dummy || member->ageYears < member->age_retire);
    for (const std::string& line : log.lines)
        EXPECT_THAT(line, testing::Not(testing::ContainsRegex("Warning!|inconsistent")));
    relaunch();
}

TEST_F(LongCareer, ALeagueCareerComesBackTheSameAtEveryWeekAndAroundTheSeasonsEnd)
{
    startInLeague(s_Country::USA, 5);
    const TeamPtr rival = Soccer::currentLeague->teams.at(1);
    const std::string renamed = rival->team;
    // The argument also renames the rival in the running game, so the name in memory and the
    // stored one agree.
    Save_EditClubName::add_EditClubName(renamed, rival->name = "Our Neighbours");

    // The higher index goes first, so that its sale does not shift the member at index 4. Each
    // relaunch then happens with a sold player not yet replaced.
    for (const int slot : {15, 4}) {
        Transfers::playerSell(club().squad.at(slot));
        ASSERT_NO_FATAL_FAILURE(relaunch());
    }
    trade();
    while (!Fixtures::NoUpcomingMatches()) {
        ASSERT_NO_FATAL_FAILURE(relaunch());
        // The user scores 2 and the rival 0, 1 or 2 by the week, so the season has both wins and
        // draws: week 4 ends 2-1 and week 5 ends 2-2.
        playWeek(2, saveData.weekNum % 3);
    }
    // The season's end is opened twice with a relaunch after each visit, yet the prize money may
    // be logged once only.
    for (int visit = 0; visit < 2; ++visit) {
        GUI_OnClick::OnClick_Match();
        ASSERT_NO_FATAL_FAILURE(relaunch());
    }
    EXPECT_EQ(log.count("reason = End of Season Prize Money"), 1);

    // Closed between the old season's end and the new one's start, it makes that start once.
    Soccer::post(Game_State::END_SEASON_INIT);
    // One step lets the old season end, and the restart below then cuts in before the new one has
    // begun.
    driver::step();
    EXPECT_EQ(Team::findTeam(renamed)->name, "Our Neighbours");
    Soccer::Restart("", true);
    runTo(Game_State::START_SEASON);
    ASSERT_NO_FATAL_FAILURE(relaunch());
    EXPECT_EQ(log.count("reason = Start of Season TV Money"), 1);
    EXPECT_EQ(std::tuple(saveData.seasonNum, saveData.league, Soccer::historyList.size()), std::tuple(2, 4, 1u));
}

TEST_F(LongCareer, TheLongestRoadToTheTitleComesBackTheSameAtEveryWeekAndStage)
{
    startInQualifying("TAHITI");
    for (const auto next :
         {QUALIFY_FINALS, QUALIFY_PLAYOFFS, CUP_GROUP, CUP_16, CUP_QUARTER, CUP_SEMI, CUP_FINAL, CUP_WON}) {
        // The stage is noted before its first week and played until the state changes, however
        // many weeks that takes. The relaunch also follows the week that changes it, so the
        // passage between stages is covered.
        for (const auto stage = saveData.TournamentState; saveData.TournamentState == stage;) {
            playWeek(2, 1);
            ASSERT_NO_FATAL_FAILURE(relaunch());
        }
        ASSERT_EQ(saveData.TournamentState, next);
    }

    GUI_OnClick::OnClick_Match();
    continueFrom(Game_State::END_FINALS_ZN);
    runTo(Game_State::CHOOSE_QUICK_START_ZN);
    EXPECT_EQ(Save_Settings::Load().setting_TournamentsWon, 1);
    // The two messages are worded differently, and neither may appear on the whole road.
    EXPECT_EQ(log.count("cannot find team") + log.count("Unable to find team:"), 0);
}

TEST_F(LongCareer, ACareerWhoseBracketIsLostStartsAfresh)
{
    startInQualifying("WALES");
    Tournament::changeState(CUP_16);
    // One finished match replaces the calendar, so the round has no other pairings from which the
    // next could be made. The career then has to end at the start screen and not hang.
    Soccer::fixtures.fixtureList = {{.teamHome = "WALES", .teamAway = "PERU", .goalsScoredHome = 1}};
    GUI_OnClick::OnClick_Match();
    runTo(Game_State::CHOOSE_QUICK_START_ZN);
}

TEST_F(LongCareer, AClubThatNoLeagueHoldsStartsAfreshAtTheSeasonsEnd)
{
    startInLeague(s_Country::USA, 5);
    // The save and the club get the same name, so they still agree with each other, and what fails
    // is finding the club in a league.
    saveData.playerTeam = club().team = "FOLDED";
    Soccer::post(Game_State::END_SEASON_INIT);
    runTo(Game_State::CHOOSE_COUNTRY);
}

}
