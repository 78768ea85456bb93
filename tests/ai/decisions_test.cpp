/*
 * Puts one footballer in a set situation, runs a decision through `MoveAndKick` or `doSprint`, and
 * reads the outcome from the shared `Soccer` kick orders, timer and sprint list. That state
 * outlives a call, so the two helpers clear it before they ask for a decision. Random draws are
 * rigged where a roll could sway the result, and limits are tried from both sides.
 */
#include "match/ball/kick_order.h"
#include "match/gestures/user_actions.h"
#include "support/footballer_fixture.h"

namespace {

using Decisions = FootballerFixture;

TEST_F(Decisions, TheComputerShootsWhenThroughAndClearsAtTheBackButALeadingSideShootsWide)
{
    Player& carrier = rival(10);
    const auto decide = [&](float z, int opponentsAhead) {
        stand(carrier, 0, z);
        match().playerInPossession = carrier;
        match().teamInPossession = carrier.team;
        carrier.match_Var.opponentsAhead = opponentsAhead;
        carrier.match_Var.distanceToGoal = carrier.getDistanceToGoal();
        carrier.match_Var.playerOnPitchPercentage = (44.5f - z) / 89;
        // Without this the kick of the case before would still stand, and the check at -24.4 that
        // nothing was kicked would read it.
        Soccer::ClearKickOrders();
        Soccer::kick_Check_Timer = 0;
        carrier.MoveAndKick();
    };
    rigDraws({0.3});

    // The rival attacks z = -44.5, so -24.6 lies 19.9 from the goal line, and -24.4 below lies
    // 20.1, just too far for a shot.
    decide(-24.6f, 1);
    EXPECT_EQ(Soccer::kickAt.z, -44.5f);
    EXPECT_LT(std::abs(Soccer::kickAt.x), 4.4f);

    match().score_teamOpponent = 1;
    decide(-24.6f, 1);
    EXPECT_GT(std::abs(Soccer::kickAt.x), 5);

    decide(-24.4f, 1);
    EXPECT_EQ(Soccer::kickAt, Vec3());

    decide(30, 11);
    EXPECT_EQ(Soccer::longKick.z, -24.5f);
    EXPECT_FALSE(Soccer::kickLong);
}

TEST_F(Decisions, TheTakerWaitsASecondAndUpToFiveForATeamMateToComeNear)
{
    Player& taker = rival(6);
    stand(taker, 29, 0);
    Match& current = match();
    current.ballInPlay = false;
    current.deadBall = Football::DeadBall::THROW_IN;
    current.restartPlayer = current.playerInPossession = taker;
    current.restartTeam = current.teamInPossession = taker.team;
    const auto looksUpAfter = [&](float seconds) {
        current.restartTime = seconds;
        Soccer::ClearKickOrders();
        Soccer::kick_Check_Timer = 0;
        taker.MoveAndKick();
        return Soccer::kick_Check_Timer > 0;
    };

    // Every team-mate is far from the ball.
    EXPECT_FALSE(looksUpAfter(0.9f));
    EXPECT_FALSE(looksUpAfter(4.9f));
    EXPECT_TRUE(looksUpAfter(5));

    rival(7).match_Var.distanceFromBall = 20;
    EXPECT_FALSE(looksUpAfter(0.9f));
    EXPECT_TRUE(looksUpAfter(1));

    rival(7).match_Var.distanceFromBall = Player_Match_Var::outOfSight;
    // The keeper in slot 0 is left alone, yet with no other team-mate on the pitch the taker stops
    // waiting after one second.
    for (int slot = 1; slot < Team::firstEleven; ++slot)
        rival(slot).match_Var.onPitch = slot == 6;
    EXPECT_TRUE(looksUpAfter(1));
}

TEST_F(Decisions, TapsCountOnlyInPlayAndHalfASecondApartAndTooManyMakeHimLazy)
{
    Player& runner = own(6);
    stand(runner, 0, 0);
    Soccer::Sprints_Player.clear();
    match().ballInPlay = false;
    runner.doSprint(true);
    match().ballInPlay = true;
    rigDraws({0.9999, 0});
    runner.doSprint(true);
    // This tap follows at once, within the half second, so it adds nothing to the list.
    runner.doSprint(true);
    EXPECT_EQ(Soccer::Sprints_Player.size(), 1u);
    EXPECT_GT(runner.match_Var.controlSpeedModifier, 1);

    // With four sprints on record the next is one too many, and the zeroed timer lets it count at
    // once.
    Soccer::Sprints_Player.resize(4);
    runner.match_Var.sprint_Timer = 0;
    rigDraws({0, 0.9999, 0.9999});
    runner.doSprint(true);
    EXPECT_LT(runner.match_Var.controlSpeedModifier, 1);
}

}
