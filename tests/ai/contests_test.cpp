/*
 * Plays single duels for the ball, from standing tackles to saves and a penalty, and checks who
 * holds it afterwards and what was counted. A test places the footballers and the ball, fixes the
 * random draws, then runs one man's frame or lets the clock run. Draws must be set before the
 * frame that uses them. The steps of a test build on each other, because ball, timers and totals
 * live in shared match state.
 */
#include "match/ball/kick_order.h"
#include "presentation/footballer/rig.h"
#include "shell/save/analytics.h"
#include "squad/member.h"
#include "support/footballer_fixture.h"

using Football::DeadBall;

namespace {

class Contests : public FootballerFixture {
protected:
    /// His frame, with no speed roll or drift to take the draws meant for a contest.
    static void runFrameOf(Player& player)
    {
        player.match_Var.speedCheck_Timer = player.match_Var.runForward_Timer = clocks::now() + 1;
        player.update();
    }
};

TEST_F(Contests, ANewCarrierStopsTheBallAndInheritsNoOrder)
{
    giveBall(rival(6), 0, 0);
    stand(own(6), 0, 1);
    // Leftovers of the rival's own plan: a kick target, a long kick and a chosen receiver. The new
    // carrier would act on them if the change of possession did not clear all three.
    Soccer::kickAt = Soccer::longKick = {0, 1, -44.5f};
    Soccer::teammateToPassTo = rival(7);
    rigDraws({0.9999, 0.9999, 0.9999, 0, 0});
    runFrameOf(own(6));

    EXPECT_EQ(match().playerInPossession, &own(6));
    EXPECT_EQ(match().playersPrevPossession.front(), &rival(6));
    EXPECT_GT(rival(6).match_Var.noPossession_Timer, clocks::now());
    EXPECT_EQ(Soccer::kickAt, Vec3());
    EXPECT_EQ(Soccer::longKick, Vec3());
    EXPECT_FALSE(Soccer::teammateToPassTo);

    stand(own(7), 10, 0);
    // The ball rolls slowly from a teammate to one unit from the receiver, so taking it must both
    // stop it and count as a completed pass.
    playedBy(own(6), {10, 0, 1}, {1.5f, 0, 0});
    runFrameOf(own(7));
    EXPECT_EQ(match().playerInPossession, &own(7));
    EXPECT_EQ(ball().rigid_body->velocity, Vec3());
    EXPECT_EQ(Soccer::teamPlayer->match_Var.passTotal, 1);
}

TEST_F(Contests, AWonStandingTackleHoldsOffTheNextForASecondAndALostOneStumblesOnlyTheTackler)
{
    giveBall(rival(6), 0, 0);
    const auto tackleWith = [](Player& tackler, std::vector<double> draws) {
        // The ball's place is read anew for each attempt, so the tackler starts one unit from it
        // wherever the carrier has taken it.
        const Vec3 ball = Soccer::ball->getPos();
        stand(tackler, ball.x + 1, ball.z);
        rigDraws(std::move(draws));
        runFrameOf(tackler);
    };
    // The lists mirror each other: three high draws and then two low ones give the tackler the
    // ball, the reverse leaves it with the carrier.
    const std::vector<double> tacklerWins{0.9999, 0.9999, 0.9999, 0, 0}, carrierWins{0, 0, 0, 0.9999, 0.9999};

    tackleWith(own(6), tacklerWins);
    ASSERT_EQ(match().playerInPossession, &own(6));
    EXPECT_EQ(match().timeLastTackle, clocks::now());

    // Past the quarter second after the change of carrier, but within the second after the tackle.
    driver::wait(0.5f);
    tackleWith(rival(7), tacklerWins);
    EXPECT_EQ(match().playerInPossession, &own(6));
    // The draws would have won the ball, and no miss was counted either: the attempt was never
    // made, rather than made and lost.
    EXPECT_EQ(Soccer::teamOpponent->match_Var.tackleMissedTotal, 0);

    // Together 1.1 seconds since the won tackle, so the next attempt is a real contest.
    driver::wait(0.6f);
    tackleWith(rival(7), carrierWins);
    EXPECT_EQ(match().playerInPossession, &own(6));
    EXPECT_EQ(Soccer::teamOpponent->match_Var.tackleMissedTotal, 1);
    EXPECT_GT(rival(7).match_Var.noPossession_Timer, clocks::now() + 0.9f);
    EXPECT_LE(own(6).match_Var.noPossession_Timer, clocks::now());

    // The loser may not try again at once, though nobody else is held back.
    tackleWith(rival(7), tacklerWins);
    EXPECT_EQ(match().playerInPossession, &own(6));
}

TEST_F(Contests, AMiscontrolAndALostDribbleAreTheirSidesTouch)
{
    Soccer::teamOpponent->quality = 30;
    stand(own(7), 28, 0);
    playedBy(rival(6), {28, 0, 1}, {10, 0, 0});
    loseNextRoll();
    runFrameOf(own(7));
    EXPECT_EQ(own(7).match_Var.missedBall_count, 1);
    EXPECT_EQ(match().teamLastTouched, Soccer::teamPlayer);

    giveBall(own(6), 0, 10);
    Soccer::ball_InPossession_Timer = 0;
    // The miscontrol above left this at the same side, so it is cleared to prove that the lost
    // dribble sets it by itself.
    match().teamLastTouched = nullptr;
    // The last check lies nine units behind the z of 10 where he gets the ball, far enough for
    // this frame to make another.
    own(6).match_Var.positionLastDribbleCheck = {0, 1, 1};
    loseNextRoll();
    runFrameOf(own(6));
    EXPECT_FALSE(match().playerInPossession);
    EXPECT_EQ(match().teamLastTouched, Soccer::teamPlayer);
}

TEST_F(Contests, AKeeperHoldsALongShotButNotOneThatIsAlreadyAGoal)
{
    stand(rival(0), 0, 43.5f);
    playedBy(own(10), {0, 0.5f, 44.6f}, {0, 0, 12});
    Soccer::ballDistance = 30;
    rigDraws({0.9999, 0});

    // A reset timer still running marks the ball as already in the goal. The same shot is held
    // once the timer is cleared below.
    ball().ballResetTimer = clocks::now() + 3;
    runFrameOf(rival(0));
    EXPECT_FALSE(match().playerInPossession);
    EXPECT_EQ(Soccer::teamOpponent->match_Var.saveTotal, 0);

    ball().ballResetTimer = 0;
    // Set again so that the second frame starts from the same draws, whatever the first one used.
    rigDraws({0.9999, 0});
    runFrameOf(rival(0));
    EXPECT_EQ(match().restartPlayer, &rival(0));
    EXPECT_EQ(match().deadBall, DeadBall::GOAL_KICK_HAND);
    EXPECT_EQ(Soccer::teamOpponent->match_Var.saveTotal, 1);
}

TEST_F(Contests, AKeeperDivesAtAFastBallNearHimAndAlwaysWellAtALongShot)
{
    Player& keeper = rival(0);
    const auto diveAt = [&](Vec3 ball, float speed, float kickedFrom) {
        // The previous dive leaves its mark on the keeper; without clearing both fields a later
        // case could be refused for that reason alone.
        keeper.match_Var.gk_Dive_AttemptMade = false;
        keeper.match_Var.stop_Timer_end = 0;
        stand(keeper, 0, 40);
        playedBy(own(10), ball, {0, 0, speed});
        Soccer::ballPos_init = {0, 1, kickedFrom};
        loseNextRoll();
        runFrameOf(keeper);
        return keeper.match_Var.gk_Dive_AttemptMade;
    };

    // The keeper stands at z 40. Speed 15 is enough and 14.9 is not. {4, 37} is exactly 5 away on
    // the ground (3-4-5) and is tried, {4.2, 37} is 5.16 away and is not. The ball at z 43.1 is
    // near enough, but already past him and moving on.
    const struct {
        Vec3 ball;
        float speed;
        bool dives;
    } cases[] = {{{2, 1, 37}, 15, true},
                 {{2, 1, 37}, 14.9f, false},
                 {{0, 1, 43.1f}, 15, false},
                 {{4, 1, 37}, 15, true},
                 {{4.2f, 1, 37}, 15, false}};
    for (const auto& one : cases) {
        const int shots = Soccer::analytics.shot_Player;
        EXPECT_EQ(diveAt(one.ball, one.speed, 10), one.dives) << &one - cases;
        EXPECT_EQ(Soccer::analytics.shot_Player - shots, one.dives ? 1 : 0) << &one - cases;
    }

    // A shot from 25 or more out needs no roll to be read; a closer one is misread after a lost roll.
    ASSERT_TRUE(diveAt({2, 1, 37}, 20, 19.5f));
    EXPECT_TRUE(keeper.match_Var.gk_Dive);
    ASSERT_TRUE(diveAt({2, 1, 37}, 20, 19.6f));
    EXPECT_FALSE(keeper.match_Var.gk_Dive);
}

TEST_F(Contests, TheComputersPenaltyTakerWaitsHisThreeSeconds)
{
    match().match_in_Penalties = match().match_in_Penalties_init = true;
    rival(10).setEnabled(true);
    match().PenaltyReset(rival(10), own(0), Soccer::teamOpponent);

    driver::wait(2.9f);
    EXPECT_EQ(match().playerInPossession, &rival(10));
    // 3.2 seconds in all; the two waits bracket the three-second mark with a little room for the
    // frame step.
    driver::wait(0.3f);
    EXPECT_TRUE(match().penalty_kicked);
}

TEST_F(Contests, ASliderLiesBlindOnTheGroundAndThenGetsUp)
{
    // The carrier is 30 units away across the pitch, so the slide meets neither man nor ball.
    giveBall(rival(6), -20, 0);
    Player& slider = own(6);
    slider.setEnabled(true);
    stand(slider, 10, 0);
    driver::wait(0.3f);
    const Vec3 from = slider.position();

    slider.doSlideTackle({0, 5, 0}, 1);
    driver::wait(1);
    EXPECT_GT(slider.position().z - from.z, 2);
    EXPECT_EQ(slider.match_Var.distanceFromBall, Player_Match_Var::outOfSight);
    EXPECT_EQ(slider.playerRigScript->anim_Name, "TackleDive_Jog");

    driver::wait(1.5f);
    // He measures the real distance again instead of keeping the `outOfSight` value.
    EXPECT_LT(slider.match_Var.distanceFromBall, 100);
    EXPECT_EQ(slider.playerRigScript->anim_Name, "Jog");
    EXPECT_EQ(slider.position().y, Player::standingHeight);
}

TEST_F(Contests, SidesWithoutALeagueStillPlay)
{
    // No league holds this id, so `Team::findLeague` gives null and `findLeagueNumber` 0 for both
    // sides.
    Soccer::teamPlayer->team = Soccer::teamOpponent->team = "NOWHERE";
    Soccer::teamOpponent->assignMemberToPlayers(false);
    giveBall(own(6), 0, 0);
    stand(rival(6), 0, 1);
    // `runFrameOf` would put the speed roll off; here it has to happen, and its renewed timer is
    // checked below.
    rival(6).match_Var.speedCheck_Timer = 0;
    rival(6).update();

    EXPECT_GT(rival(6).match_Var.tackle_Timer, clocks::now());
    EXPECT_GT(rival(6).match_Var.speedCheck_Timer, clocks::now());

    Soccer::post(Football::Game_State::PRACTICE_INIT);
    EXPECT_TRUE(reaches(Football::Game_State::PRACTICE));
}

}
