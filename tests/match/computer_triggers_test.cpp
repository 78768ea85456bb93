/*
 * Checks when the computer's footballers decide to sprint or to slide. Such decisions are made at
 * timed checks and some are left to chance, so the tests read the timers to see that a check took
 * place and count outcomes over many checks. Where chance decides, only the two extremes, none and
 * all, are ruled out.
 */
#include "engine/core/clocks.h"
#include "network/session.h"
#include "support/pitch_fixture.h"

namespace {

class ComputerTriggers : public PitchFixture {
protected:
    void SetUp() override
    {
        PitchFixture::SetUp();
        kickOffAmongStatues();
    }

    /// How many sprints the footballer starts in that many seconds of play.
    static int sprintsIn(const Player& runner, float seconds)
    {
        int sprints = 0;
        for (float played = 0; played < seconds; played += clocks::frameTime()) {
            // A sprint is recognised by its timer changing within one step, so the value has to be
            // taken before the step.
            const float before = runner.match_Var.sprint_Timer;
            driver::step();
            sprints += runner.match_Var.sprint_Timer != before ? 1 : 0;
        }
        return sprints;
    }

    /// Stands the computer's chaser that far up the pitch from the user's carrier.
    static Player& chaserAt(float gap)
    {
        Player& chaser = rival(4);
        chaser.object().setPosition({0, Player::standingHeight, gap});
        chaser.match_Var.slide = false;
        match().playerControl_Client = chaser;
        // With the timer at zero a check is due at once, and a timer above zero afterwards proves
        // that it was made.
        match().AI_slideTackle_checkTimer = 0;
        return chaser;
    }
};

TEST_F(ComputerTriggers, AHolderWithTheGoalBeforeHimSprintsAtEveryCheckAndOtherwiseOnlyByChance)
{
    Player& holder = rival(9);
    giveBall(holder, 0, 0);
    holder.match_Var.teammatesAhead = 1;
    // Checks come 0.75 seconds apart, so 2.9 seconds hold those at about 0, 0.75, 1.5 and 2.25,
    // but not the one at 3.
    EXPECT_EQ(sprintsIn(holder, 2.9f), 4);

    // Forty checks in thirty seconds.
    holder.match_Var.teammatesAhead = 5;
    const int sprints = sprintsIn(holder, 30);
    EXPECT_GT(sprints, 0);
    EXPECT_LT(sprints, 40);
}

TEST_F(ComputerTriggers, TheChaserSlidesAtTheCarrierOnlyFromCloseByAndNeverOnTheHost)
{
    giveBall(own(9), 0, 0);
    for (const auto& [gap, isChecked] : {std::pair{2.0f, false}, {5.0f, true}, {7.5f, false}}) {
        chaserAt(gap);
        match().InProgressAI();
        EXPECT_EQ(match().AI_slideTackle_checkTimer > 0, isChecked) << gap;
    }

    int slides = 0;
    for (int check = 0; check < 20; ++check) {
        const Player& chaser = chaserAt(5);
        match().InProgressAI();
        if (chaser.match_Var.slide) {
            ++slides;
            // The chaser stands at z = 5 and the carrier at 0, so a slide towards him has a
            // negative z.
            EXPECT_LT(chaser.match_Var.slide_direction.z, 0) << "slid away from the carrier";
        }
    }
    EXPECT_GT(slides, 0);
    EXPECT_LT(slides, 20);

    match().playerControl_Client = rival(0);
    rival(0).object().setPosition({0, Player::standingHeight, 5});
    match().AI_slideTackle_checkTimer = 0;
    match().InProgressAI();
    EXPECT_EQ(match().AI_slideTackle_checkTimer, 0) << "a goalkeeper was sent sliding";

    Soccer::isServer = true;
    chaserAt(5);
    // A value set by hand shows whether the dice were rolled at all: on the host it must still be
    // -1 afterwards.
    match().AI_Random_Roll = -1;
    match().InProgressAI();
    Soccer::isServer = false;
    EXPECT_EQ(match().AI_Random_Roll, -1);
    EXPECT_EQ(match().AI_slideTackle_checkTimer, 0);
}

}
