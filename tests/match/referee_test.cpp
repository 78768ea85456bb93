/*
 * Checks the referee's decisions: which restart follows a ball out of play, who takes it and
 * where, and who is credited or blamed for a goal. Each test gives the ball to a chosen footballer
 * and kicks it, so that the last touch is known, and then waits for the ball to go dead or the
 * goal to count. Positive z is the end that the user's side attacks in the first half.
 */
#include "career/calendar/fixtures.h"
#include "squad/member.h"
#include "support/pitch_fixture.h"

using Football::DeadBall;
using Football::Game_State;
using Football::Match_Rating;

namespace {

class Referee : public PitchFixture {
protected:
    void SetUp() override
    {
        PitchFixture::SetUp();
        kickOffAmongStatues();
    }

    static bool wasRated(const Player& player, Match_Rating rating)
    {
        // Exactly one entry is asked for, so a rating given twice fails as well as one left out.
        return std::ranges::count(*player.match_Var.member_MatchOnly->match_Var.matchRatingList, rating) == 1;
    }

    static void shootFrom(Player& player, int z)
    {
        giveBall(player, 0, z);
        // The direction takes its sign from z: 35 shoots at the far goal, -35 at the near one.
        kick({0, z}, 700);
        ASSERT_TRUE(driver::waitUntil(Soccer::isAfterGoal, 2));
    }
};

TEST_F(Referee, RestartsGoToTheRightSideAndSpotAtBothEndsInBothHalves)
{
    // As the user's side sees it, attacking positive z; the second half mirrors everything.
    struct Case {
        bool isUsersKick;
        Vec2 from, direction;
        DeadBall restart;
        Vec2 spot;
    };
    // Over the same line, the side that kicked decides: the user's kick at z = 40 gives a goal
    // kick, the rival's a corner. The spot lies on the side where the ball went out, so x = -10
    // leads to the corner at -28.5.
    const Case cases[] = {
        {true, {10, 40}, {0, 1}, DeadBall::GOAL_KICK, {4, 40}},
        {false, {-10, 40}, {0, 1}, DeadBall::CORNER, {-28.5f, 43}},
        {true, {10, -40}, {0, -1}, DeadBall::CORNER, {28.5f, -43}},
        {false, {-10, -40}, {0, -1}, DeadBall::GOAL_KICK, {-4, -40}},
        {true, {25, 12}, {1, 0}, DeadBall::THROW_IN, {29.85f, 12}},
        {false, {-25, 0}, {-1, 0}, DeadBall::THROW_IN, {-29.85f, 0}},
    };
    // The sides have changed ends in the second round, so places, directions and spots are all
    // negated: the goal kick from 4, 40 is then taken from -4, -40.
    for (const float mirror : {1.0f, -1.0f}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(fmt::format("{} from {}", c.restart, c.from * mirror));
            Player& kicker = c.isUsersKick ? own(5) : rival(5);
            giveBall(kicker, 0, 0);
            // The kick makes this footballer the last to touch the ball. Only then is the ball
            // moved close to the line, so that it soon rolls out.
            kick(c.direction * mirror, 500);
            Soccer::SetBallCoords(static_cast<int>(c.from.x * mirror), static_cast<int>(c.from.y * mirror));
            ASSERT_TRUE(driver::waitUntil([] { return !match().ballInPlay; }, 2));

            EXPECT_EQ(match().deadBall, c.restart);
            EXPECT_EQ(match().restartTeam, kicker.team->getOpposingTeam());
            EXPECT_LT(distance(Soccer::ballPosRect, c.spot * mirror), 0.01f);
            ASSERT_TRUE(match().restartPlayer);
            EXPECT_EQ(match().restartPlayer->team, match().restartTeam);
            EXPECT_LT(distance(Vec2(toKickPlane(match().restartPlayer->position())), c.spot * mirror), 1);
            EXPECT_TRUE(c.restart != DeadBall::GOAL_KICK || match().restartPlayer->isGoalkeeper());
        }
        match().HalfTimeChange();
        driver::staging::awaitWhistle();
    }
}

TEST_F(Referee, ADeflectionOffADefenderGivesACorner)
{
    Soccer::SetPlayerCoords(&rival(3), 15, 40, 0);
    rival(3).colliderComponent->setEnabled(true);
    giveBall(own(9), 15, 30);
    // Over the 10 to the defender the ball drifts 10 * 0.062 = 0.62 sideways, so it meets him off
    // centre and glances on over the line. Without his touch this would be a goal kick.
    kick({0.062f, 1}, 590);

    ASSERT_TRUE(driver::waitUntil([] { return !match().ballInPlay; }, 3));
    EXPECT_EQ(match().deadBall, DeadBall::CORNER);
    EXPECT_EQ(match().restartTeam, Soccer::teamPlayer);
}

TEST_F(Referee, AGoalIsCreditedOnceAndLeadsThroughItsReplayToTheOtherSidesKickOff)
{
    // own(7) is the last to kick before the scorer gets the ball, which makes the pass an assist.
    giveBall(own(7), 0, 10);
    kick({0, 1}, 300);
    shootFrom(own(10), 35);

    EXPECT_TRUE(wasRated(own(10), Match_Rating::GOAL));
    EXPECT_TRUE(wasRated(own(7), Match_Rating::ASSIST));
    EXPECT_GT(Soccer::teamPlayer->match_Var.bonus, 0);
    ASSERT_EQ(Soccer::nextFixture.scorers.size(), 1);
    EXPECT_EQ(Soccer::nextFixture.scorers[0].ID_scorer, own(10).match_Var.member_MatchOnly->ID);

    const float minute = match().match_timer;
    ASSERT_TRUE(reaches(Game_State::REPLAY));
    // The clock must have stood still from the goal to the start of the replay.
    EXPECT_EQ(match().match_timer, minute);
    ASSERT_TRUE(reaches(Game_State::IN_PROGRESS, 30));
    EXPECT_EQ(match().score_teamPlayer, 1);
    // The side that conceded kicks off, so its footballer stands by the centre spot.
    EXPECT_EQ(rival(10).position(), Vec3(1, 1, 0));
    EXPECT_EQ(Soccer::ballPosRect, Vec2());
}

TEST_F(Referee, AnOwnGoalCountsForTheOtherSideAndAgainstTheDefence)
{
    shootFrom(own(6), -35);

    EXPECT_EQ(match().score_teamOpponent, 1);
    EXPECT_TRUE(match().playerTeamIsBehind);
    EXPECT_TRUE(wasRated(own(6), Match_Rating::OWN_GOAL));
    // A goal conceded is held against the defender own(2) but not against own(10) further forward.
    EXPECT_TRUE(wasRated(own(2), Match_Rating::GOAL_CONCEDED));
    EXPECT_FALSE(wasRated(own(10), Match_Rating::GOAL_CONCEDED));
    EXPECT_EQ(own(0).match_Var.member_MatchOnly->conceded, 1);
    EXPECT_EQ(Soccer::teamPlayer->match_Var.goalConcededTotal, 1);
}

}
