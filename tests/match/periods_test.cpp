/*
 * Takes matches through their breaks, extra time and shoot-outs, and practice through its
 * line-ups. The helpers build on one another: playTo sets the clock to a break and waits for the
 * next kick-off, playToShootOut chains those breaks, and takePenalty waits for a taker before it
 * kicks. A shoot-out is reached only with a level score in a match that must be decided. An ASSERT
 * that fails inside a helper ends that helper alone, and the calling test carries on.
 */
#include "career/calendar/fixtures.h"
#include "driver/bot.h"
#include "screens/hud/penalty_marks.h"
#include "shell/globals/global_vars.h"
#include "shell/save/save_data.h"
#include "support/pitch_fixture.h"

using Football::Game_State;
using Football::Match_Type;
using Football::Pitch_Half;

namespace {

class Periods : public PitchFixture {
protected:
    /// Winds the clock on to a break, and waits for the kick-off that follows it.
    static void playTo(int minute)
    {
        // Setting the clock is enough to bring the break on, so no half has to be played out.
        match().match_timer = static_cast<float>(minute);
        ASSERT_TRUE(reaches(Game_State::KICK_OFF));
        EXPECT_EQ(match().match_time, minute);
        driver::staging::awaitWhistle();
    }

    static void playToShootOut()
    {
        for (const int minute : {45, 90, 105})
            playTo(minute);
        // Not done with playTo, since penalties follow this whistle and there is no kick-off to
        // wait for.
        match().match_timer = 120;
    }

    static void awaitPenalty()
    {
        // A taker who has already kicked is still set for a while, so both conditions are needed
        // to catch the next penalty.
        ASSERT_TRUE(driver::waitUntil([] { return match().penalty_taker && !match().penalty_kicked; }, 10));
        // The taker is handed the ball directly, so that the kick can follow without waiting for
        // him to reach it.
        match().playerInPossession = match().penalty_taker;
        driver::step();
    }

    /// Among statues, a kick at the goal goes in and one far wide of it does not.
    static void takePenalty(bool scores)
    {
        awaitPenalty();
        // A miss goes three to the side for every one forwards.
        kick({scores ? 0 : 3, 1}, 700);
        ASSERT_TRUE(driver::waitUntil([] { return match().penalty_WaitTimer > 0; }, 5));
        driver::wait(0.2f);
    }
};

TEST_F(Periods, TheClockRunsOnlyInOpenPlayAndTheSidesChangeEndsAtTheBreak)
{
    kickOffAmongStatues({.isAtHome = false});
    EXPECT_EQ(Soccer::teamPlayer->match_Var.pitchHalf, Pitch_Half::DOWN);
    EXPECT_EQ(match().kickingOff, Soccer::teamOpponent);

    const float before = match().match_timer;
    driver::wait(4);
    match().ballInPlay = false;
    driver::wait(2);
    match().ballInPlay = true;
    // Four seconds of open play move the clock by 2. Had it also run during the two seconds of
    // dead ball, it would show 3.
    EXPECT_NEAR(match().match_timer - before, 2, 0.01f);

    playTo(45);
    EXPECT_EQ(Soccer::teamPlayer->match_Var.pitchHalf, Pitch_Half::UP);
    EXPECT_EQ(match().kickingOff, Soccer::teamPlayer);

    match().match_timer = 90;
    EXPECT_TRUE(reaches(Game_State::SHOW_RATINGS));
    EXPECT_FALSE(match().match_in_Extra_time);
}

TEST_F(Periods, ExtraTimeIsDecidedOnBothLegs)
{
    kickOffAmongStatues({.mustBeDecided = true});
    // One goal each over both legs keeps the tie level, so the match goes on past 90 although this
    // leg alone stands at 1-0.
    match().score_teamPlayer = match().score_teamOpponent_agg = 1;
    for (const int minute : {45, 90, 105})
        playTo(minute);

    // Now 2-1 over both legs, so the whistle at 120 ends the match without penalties.
    match().score_teamPlayer = 2;
    match().match_timer = 120;
    EXPECT_TRUE(reaches(Game_State::MATCH_OVER));
    EXPECT_FALSE(match().match_in_Penalties);
}

TEST_F(Periods, ABallStillRollingAtTheWhistleAndAReboundAfterAMissDoNotCountInTheShootOut)
{
    kickOffAmongStatues({.mustBeDecided = true});
    playToShootOut();
    // The ball is still moving sideways when the shoot-out begins; if that counted as a kick, the
    // opponents would already have one penalty taken.
    ball().rigid_body->velocity = {20, 0, 0};
    awaitPenalty();
    EXPECT_EQ(match().penalties_taken_Opponent, 0);

    takePenalty(false);
    // Puts the ball into the goal after the miss, as a rebound would. The score must stay at 0,
    // with a single miss marked.
    Soccer::SetBallCoords(0, 45);
    driver::wait(0.5f);
    EXPECT_EQ(match().score_teamOpponent, 0);
    EXPECT_EQ(GUI_Manager::PenaltiesOpponent, std::vector{false});
}

/// Kicks in order, the other side first: 'o' scores and '-' misses. The last one decides.
class ShootOut : public Periods, public testing::WithParamInterface<std::string_view> {};

TEST_P(ShootOut, EndsWithTheDecidingKick)
{
    kickOffAmongStatues({.mustBeDecided = true});
    playToShootOut();
    int kicks = 0;
    for (const char outcome : GetParam()) {
        // Checked before every kick, so a shoot-out that ends too early is reported with the
        // number of kicks taken.
        ASSERT_EQ(Soccer::State, Game_State::IN_PROGRESS) << "ended after " << kicks;
        takePenalty(outcome == 'o');
        EXPECT_EQ(match().penalty_taker->team, kicks++ % 2 == 0 ? Soccer::teamOpponent : Soccer::teamPlayer);
    }
    EXPECT_EQ(Soccer::State, Game_State::MATCH_OVER);
    // Shoot-out goals are added to the match score, which was 0-0 before, so both sides together
    // have as many goals as there are 'o's.
    EXPECT_EQ(match().score_teamPlayer + match().score_teamOpponent, std::ranges::count(GetParam(), 'o'));
    EXPECT_EQ(match().penalties_scored_Player, match().score_teamPlayer);
    EXPECT_EQ(match().penalties_scored_Opponent, match().score_teamOpponent);
}

// In the first, the other side leads 3-0 after three each and the user's side has only two left.
// The third ends on a ninth kick: the other side has 3 from five against 4 from four. The last
// stands at 5-5 after ten kicks, stays level when both miss, and is settled by the next pair.
INSTANTIATE_TEST_SUITE_P(Penalties, ShootOut, testing::Values("o-o-o-", "-o-ooo--", "oooooo-o-", "oooooooooo--o-"));

class LiveShootOut : public Periods, public testing::WithParamInterface<bool> {};

TEST_P(LiveShootOut, BothKeepersDiveAndSaveAlsoAfterAGoal)
{
    driver::staging::kickOff({.isAtHome = GetParam(), .mustBeDecided = true, .opponentsEdge = 0});
    playToShootOut();

    // The kicks go on for as long as the score is kept level.
    bool hasDived[2] = {}, hasSaved[2] = {}, hasScored = false;
    // Both keepers are left to play by themselves, so the loop runs until each has dived and
    // saved, for at most 20,000 tenths of a second.
    for (int tenth = 0; tenth < 20'000 && !(hasSaved[0] && hasSaved[1] && hasDived[0] && hasDived[1]); ++tenth) {
        driver::play(0.1f);
        ASSERT_EQ(Soccer::State, Game_State::IN_PROGRESS);
        hasScored = hasScored || Soccer::isAfterGoal();
        // Dives and saves count only once a goal has been scored, which shows that the keepers
        // still act after one.
        if (const Player* keeper = match().penalty_goalkeeper.get(); keeper && hasScored) {
            hasDived[match().penalty_Team] |= keeper->match_Var.gk_Dive_AttemptMade;
            hasSaved[match().penalty_Team] |= match().playerInPossession == keeper;
        }
        // Cleared only when both sides have taken equally many, so that the shoot-out never runs
        // out of kicks.
        if (match().penalties_taken_Opponent == match().penalties_taken_Player)
            match().penalties_taken_Opponent = match().penalties_taken_Player = 0;
        match().score_teamPlayer = match().score_teamOpponent = 0;
    }
    EXPECT_TRUE(hasDived[0] && hasDived[1]);
    EXPECT_TRUE(hasSaved[0] && hasSaved[1]);
}

INSTANTIATE_TEST_SUITE_P(HomeAndAway, LiveShootOut, testing::Bool());

TEST_F(Periods, EachPracticeHasItsLineUp)
{
    const std::tuple<Match_Type, std::string_view, std::string_view> lineUps[] = {
        {Match_Type::PRACTICE_PENALTIES, "..........x", "x.........."},
        {Match_Type::PRACTICE_UNOPPOSED, "xxxxxxxxxxx", "x.........."},
        {Match_Type::PRACTICE_TACKLING, "..........x", "..x........"},
        {Match_Type::PRACTICE_OPPOSED, "xxxxxxxxxxx", "xxxxxxxxxxx"},
    };
    const auto onPitch = [](const Eleven& side) {
        std::string marks;
        // A footballer whose onPitch flag disagrees with what is shown becomes '?', which occurs
        // in no expected line-up and so fails the comparison.
        for (const Ref<Player>& player : side)
            marks += player->match_Var.onPitch != player->isShown() ? '?' : player->isShown() ? 'x' : '.';
        return marks;
    };
    for (const auto& [type, ours, theirs] : lineUps) {
        // The type is set before the practice starts, since the line-up follows from it.
        Soccer::saveData.practiceType = type;
        Soccer::post(Game_State::PRACTICE_INIT);
        driver::play(20);
        EXPECT_EQ(onPitch(Team::TeamPlayer_list), ours) << enumName(type);
        EXPECT_EQ(onPitch(Team::TeamOpponent_list), theirs) << enumName(type);
    }
}

}
