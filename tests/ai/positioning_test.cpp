/*
 * Checks where footballers stand and who goes where: the offside line, open passing lanes, the
 * targets of a formation, the choice of the controlled man, and the computer's changes of shape
 * and pressing. Each test writes the figures that a frame would have worked out, such as distances
 * and bearings, and then calls the one function that reads them. The user's side attacks positive
 * z and the rival negative z, so several tests run both ways or compare mirrored results.
 */
#include "ai/offside.h"
#include "ai/pass_options.h"
#include "ai/team_shape.h"
#include "support/footballer_fixture.h"

namespace {

using Positioning = FootballerFixture;

TEST_F(Positioning, EitherSidesRunnerIsJudgedByWhereHeStoodAtTheKickAgainstTheOtherSidesLine)
{
    for (const bool isUsers : {true, false}) {
        const auto attacker = isUsers ? own : rival;
        const float forward = isUsers ? 1 : -1;
        Player& runner = attacker(10);
        Team_Match_Var& defence = runner.team->getOpposingTeam()->match_Var;
        // The runner's own line is a decoy. Were it read in place of the defence's, a man at 20
        // would be beyond it and the first check below would fail.
        runner.team->match_Var.lastManPosition_BallKicked = -25 * forward;
        defence.lastManPosition = defence.lastManPosition_BallKicked = 20 * forward;
        const auto isOffsideAt = [&](float atKick, float now) {
            runner.match_Var.pos_ball_kicked.z = atKick * forward;
            stand(runner, 0, now * forward);
            runner.checkOnside();
            return runner.match_Var.isOffside;
        };

        playedBy(attacker(6), {0, 0, 10 * forward});
        // Level with the line at 20 is onside, and 21 is beyond it. A man who was beyond it at the
        // kick but has come back to 19 is not offside either.
        EXPECT_FALSE(isOffsideAt(20, 26)) << isUsers;
        EXPECT_TRUE(isOffsideAt(21, 26)) << isUsers;
        EXPECT_FALSE(isOffsideAt(21, 19)) << isUsers;
        // Only z is drawn back to the line; the sideways 3 is kept.
        EXPECT_EQ(Soccer::keepOnside({3, 0, 30 * forward}, *runner.team), Vec3(3, 0, 20 * forward));

        // Against a keeper alone, as in a shoot-out, there is no line.
        for (const Ref<Player>& defender : defence.players)
            defender->match_Var.onPitch = defender->isGoalkeeper();
        EXPECT_FALSE(isOffsideAt(21, 26)) << isUsers;
        // In the second round this side attacks, so its runner and its passer have to be on the
        // pitch again.
        for (const Ref<Player>& defender : defence.players)
            defender->match_Var.onPitch = true;
    }
}

TEST_F(Positioning, AnOpponentBlocksALaneAlsoAcrossTheBearingStraightDownThePitch)
{
    giveBall(rival(6), 0, 0);
    Player_Match_Var& mate = rival(10).match_Var;
    Player_Match_Var& blocker = own(2).match_Var;
    // The blocker at 10 is nearer to the ball than the receiver at 15, so he can stand in the
    // lane.
    mate.distanceFromBall = mate.aheadOfBall = 15;
    mate.playerOnPitchPercentage = 0.7f;
    blocker.distanceFromBall = 10;

    // Bearings are in degrees and jump from 180 to -180, so 179 and -179 are 2 apart, not 358. A
    // gap of 20 still blocks (170 and 150), while 20.5 leaves the lane open, and so do the 21
    // degrees from 170 round to -169.
    const struct {
        float mate, blocker;
        bool isOpen;
    } cases[] = {{179, -179, false}, {-179, 179, false}, {170, 150, false}, {170, 149.5f, true}, {170, -169, true}};
    for (const auto& one : cases) {
        mate.angleFromBall = one.mate;
        blocker.angleFromBall = one.blocker;
        std::vector<Ref<Player>> good;
        Soccer::getGoodTeammatesAvailable(good);
        // The flag counts as 0 or 1, so an open lane has to give exactly one team-mate; the others
        // must not turn up in the list.
        EXPECT_EQ(good.size(), one.isOpen) << one.mate << " past " << one.blocker;
    }
}

TEST_F(Positioning, TheShapeFollowsTheBallAndIsMirroredForTheOtherSide)
{
    for (Team* team : {Soccer::teamPlayer.get(), Soccer::teamOpponent.get()})
        team->AssignFormation(Football::Formation::FOUR_FOUR_TWO, team->match_Var.pitchHalf);
    match().teamInPossession = nullptr;
    const auto targetsWithBallAt = [](Team& team, Vec3 at) {
        ball().object().setPosition(at);
        // The share of the pitch is taken from the ball's new place and has to be set before the
        // targets, which follow from it.
        team.match_Var.ballOnPitchPercentage = Soccer::ballOnPitchPercentage(team);
        Soccer::set_playerPos_target(team);
    };

    targetsWithBallAt(*Soccer::teamPlayer, {});
    EXPECT_EQ(own(7).match_Var.pos_target, Vec3(10.3125f, 0, 0));
    EXPECT_EQ(own(0).match_Var.pos_target, Vec3(0, 0, -37.5f));

    for (const Vec3& at : {Vec3{12, 0, 40}, Vec3{-5, 0, -35}}) {
        targetsWithBallAt(*Soccer::teamPlayer, at);
        // The user's targets stay as the line above left them while the ball moves to the mirrored
        // place for the rival. The two targets of a slot then add up to zero.
        targetsWithBallAt(*Soccer::teamOpponent, -at);
        for (int slot = 0; slot < Team::firstEleven; ++slot) {
            EXPECT_LT(length(own(slot).match_Var.pos_target + rival(slot).match_Var.pos_target), 0.001f) << slot;
            // Only the user's side is held against the limits, since the sum above already ties
            // the rival's targets to them.
            EXPECT_LE(std::abs(own(slot).match_Var.pos_target.z), slot == 0 ? 44.5f : 39.51f) << slot;
        }
    }
}

TEST_F(Positioning, ControlMovesOnlyToAClearlyBetterManAndNeverToAnAbsentOne)
{
    Team& team = *Soccer::teamPlayer;
    playedBy(rival(6), {});
    // The parameter is the distance of the man in slot 10, not a time; slot 9 stays at 20. The
    // zeroed timer lets control change at once, and each call starts from the man whom the last
    // one left in control.
    const auto choiceWith = [&](float secondsDistance) {
        own(9).match_Var.distanceFromBall = 20;
        own(10).match_Var.distanceFromBall = secondsDistance;
        match().playerControlTimer = 0;
        team.assignControlledPlayer();
        return match().playerControl.get();
    };
    for (int slot = 0; slot < Team::firstEleven; ++slot) {
        own(slot).match_Var.distanceFromBall_Horiz = 25;
        own(slot).match_Var.goingForBall = false;
    }

    EXPECT_EQ(choiceWith(30), &own(9));
    // Being nearer by 1 is not enough to take control from slot 9, but being nearer by 3 is.
    EXPECT_EQ(choiceWith(19), &own(9));
    EXPECT_EQ(choiceWith(17), &own(10));
    for (int slot = 0; slot < 10; ++slot)
        own(slot).match_Var.onPitch = false;
    EXPECT_EQ(choiceWith(17), &own(10));
}

TEST_F(Positioning, TheComputerChangesShapeOnlyNearAGoalAndSendsASecondManToALooseOrDangerousBall)
{
    using enum Football::Formation;
    using Football::Pitch_Across, Football::Pitch_Length;
    Team& team = *Soccer::teamOpponent;
    team.formation = team.match_Var.formation = FOUR_FOUR_TWO;
    team.formation_AI_Atk = FOUR_TWO_FOUR;
    team.formation_AI_Def = FIVE_FOUR_ONE;
    const auto frameWith = [&](Player* carrier, const TeamPtr& inPossession, float z) {
        match().playerInPossession = carrier;
        match().teamInPossession = inPossession;
        ball().object().setPosition({0, 0, z});
        team.InProgress();
        return team.match_Var.formation;
    };

    // It attacks negative z.
    EXPECT_EQ(frameWith(&rival(6), Soccer::teamOpponent, -22.5f), FOUR_TWO_FOUR);
    EXPECT_EQ(frameWith(&rival(6), Soccer::teamOpponent, -22), FOUR_FOUR_TWO);
    EXPECT_EQ(frameWith(&own(9), Soccer::teamPlayer, 22.5f), FIVE_FOUR_ONE);
    // Blanking one man's position shows whether the formation is handed out again: it stays blank
    // while the shape holds and is filled once the shape changes.
    rival(3).match_Var.pitchPosition = {Pitch_Length::NONE, Pitch_Across::NONE};
    EXPECT_EQ(frameWith(&own(9), Soccer::teamPlayer, 30), FIVE_FOUR_ONE);
    EXPECT_EQ(rival(3).match_Var.pitchPosition.lengthways, Pitch_Length::NONE);
    EXPECT_EQ(frameWith(&own(9), Soccer::teamPlayer, 0), FOUR_FOUR_TWO);
    EXPECT_NE(rival(3).match_Var.pitchPosition.lengthways, Pitch_Length::NONE);

    Team_Match_Var& side = team.match_Var;
    side.numPlayersPressing = 1;
    side.numPlayersPressing_Timer = 0;
    match().match_timer_secs = 100;
    side.timeNoPossession = 1;
    frameWith(nullptr, Soccer::teamOpponent, -10);
    EXPECT_EQ(side.numPlayersPressing, 2);
    // The second man sent at 100 seconds stays for a full second, even though the side has the
    // ball again, and is called off at 101.
    match().match_timer_secs = 100.9f;
    frameWith(&rival(6), Soccer::teamOpponent, -10);
    EXPECT_EQ(side.numPlayersPressing, 2);
    match().match_timer_secs = 101;
    frameWith(&rival(6), Soccer::teamOpponent, -10);
    EXPECT_EQ(side.numPlayersPressing, 1);

    // An opponent with the ball in the first 35 % of the pitch draws a second man for a second and a half.
    frameWith(&own(9), Soccer::teamPlayer, 13);
    EXPECT_EQ(side.numPlayersPressing, 1);
    frameWith(&own(9), Soccer::teamPlayer, 14);
    EXPECT_EQ(side.numPlayersPressing, 2);
    EXPECT_EQ(side.numPlayersPressing_Timer, 102.5f);
}

}
