// The career's state handlers and screens, in the running game.

#include "career/achievements.h"
#include "career/calendar/fixtures.h"
#include "career/calendar/week.h"
#include "career/leagues/league.h"
#include "driver/staging.h"
#include "engine/core/frame.h"
#include "engine/ui/controls/scroll_view.h"
#include "match/match.h"
#include "menus/rows/fixture_row.h"
#include "screens/career/fixtures_screen.h"
#include "screens/career/stage_screens.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "shell/save/analytics.h"
#include "shell/save/save_data.h"
#include "squad/team.h"

#include <gtest/gtest.h>

namespace {

using driver::staging::reaches;
using Football::Game_State;
using Soccer::analytics;
using Soccer::saveData;

// Each test begins at the hub of a running career, so it can post a state straight away and wait
// for the next one with reaches().
class CareerFlow : public testing::Test {
protected:
    void SetUp() override { driver::staging::openHub(5); }
};

TEST_F(CareerFlow, AFriendlyLeavesCalendarTableAndWeekAlone)
{
    driver::staging::kickOff();
    Soccer::matchCurrent->type = Football::Match_Type::FRIENDLY;
    // A 3-0 win would leave a trace wherever it was booked: goals in a fixture, a match in the
    // table or a week gone by. The checks read the files through Load(), so they cover what was
    // saved and not just what is in memory.
    Soccer::matchCurrent->score_teamPlayer = 3;
    Soccer::post(Game_State::MATCH_OVER_INIT);
    ASSERT_TRUE(reaches(Game_State::SHOW_RATINGS));

    EXPECT_EQ(Save_Data::Load().weekNum, 1);
    for (const Fixture& fixture : Fixtures::Load().fixtureList)
        EXPECT_EQ(fixture.goalsScoredHome + fixture.goalsScoredAway, 0);
    for (const TeamPtr& team : League::Load())
        EXPECT_EQ(team->played, 0);
}

TEST_F(CareerFlow, TheBonusIsSavedAfterAWatchedAdvertToo)
{
    const int cash = saveData.cash;
    Soccer::teamPlayer->match_Var.bonus = 700;
    Game_GlobalVar::AdWatched = Game_GlobalVar::AdStarted = true;
    Soccer::ShowAds();

    EXPECT_EQ(Save_Data::Load().cash, cash + 700);
}

TEST_F(CareerFlow, AnAchievementOfTheMatchIsPaidOnceAndNotAgainWithTheMatchBonus)
{
    Achievement_Manager::InitAchievementList(true);
    driver::staging::kickOff();
    Soccer::teamPlayer->match_Var.bonus = 700;
    Soccer::teamPlayer->match_Var.bonus_notAdjusted = 70;
    // The baselines are taken after kick-off and before the first achievement, so the difference
    // in cash below holds the two rewards and nothing else.
    const int cash = saveData.cash, weekly = saveData.weekly_MatchBonus, counted = analytics.match_bonus;

    // One earned in play and one booked for the week straight away: each is paid, and shown in the week, once.
    Achievement_Manager::CompleteAchievement(AchievementID::HATTRICK, false, false);
    Achievement_Manager::CompleteAchievement(AchievementID::JUST_LIKE_BRAZIL, false, true);
    const int rewards = saveData.cash - cash;
    // Without a reward the sums below would hold even if achievements were never paid.
    ASSERT_GT(rewards, 0);
    Game_GlobalVar::AdWatched = Game_GlobalVar::AdStarted = true;
    Soccer::ShowAds();

    // With rewards of 500, cash has to rise by 1200. Paying them again with the match bonus would
    // make it 1700.
    EXPECT_EQ(Save_Data::Load().cash, cash + 700 + rewards);
    EXPECT_EQ(saveData.weekly_MatchBonus, weekly + 700 + rewards);
    EXPECT_GT(analytics.match_bonus, counted + 70);
}

TEST_F(CareerFlow, ACareerResumedAfterFailingToQualifyEnds)
{
    saveData.TournamentState = Football::TournamentState::QUALIFY_FAIL;
    Soccer::post(Game_State::END_FINALS_INIT_ZN);
    ASSERT_TRUE(reaches(Game_State::END_FINALS_ZN));

    // The end screen waits for this flag. It has to be down again once the next state is reached,
    // or it could carry the user on through a later screen as well.
    Game_GlobalVar::gameContinue = true;
    EXPECT_TRUE(reaches(Game_State::CHOOSE_QUICK_START_ZN));
    EXPECT_FALSE(Game_GlobalVar::gameContinue);
}

TEST_F(CareerFlow, ReopeningTheSeasonsEndPaysAndCountsNothingMore)
{
    Soccer::currentLeague->country = s_Country::SPAIN;
    Soccer::currentLeague->league = 1;
    Soccer::teamPlayer->points = 99;
    GUI_Manager::screen_Match_EndSeason();
    // The exchange reads the flag and clears it in one step, so a second award on reopening would
    // show as true again.
    EXPECT_TRUE(std::exchange(Soccer::achievements.Won_Spain, false));

    const int cash = saveData.cash;
    GUI_Manager::screen_Match_EndSeason();
    EXPECT_FALSE(Soccer::achievements.Won_Spain);
    EXPECT_EQ(saveData.cash, cash);
}

TEST_F(CareerFlow, TheFixturesBarTurnsTheWeeksAndAnEmptyWeekHasNoRows)
{
    using namespace GUI_Manager;
    screen_Fixtures(0, false);
    EXPECT_EQ(weekFixture, 1);
    // The bar runs against the calendar: its value 0 is the last week, not the first.
    gui_Screen_Fixtures_scrollBar->setValue(0);
    EXPECT_EQ(weekFixture, Fixtures::GetLastFixture().weekNum);
    EXPECT_TRUE(gui_Screen_FixturesRow.at(1)->isShown());

    // No fixture has week 99, so the row that was shown a moment ago must be hidden and not keep
    // the last week's match.
    screen_Fixtures(99, true);
    EXPECT_FALSE(gui_Screen_FixturesRow.at(1)->isShown());
}

}
