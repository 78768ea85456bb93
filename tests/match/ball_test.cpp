/*
 * Follows what a kick leaves on the ball: flames and an orange trail that depend on who took it
 * last, and the carry recorded for a swipe. Both tests hand the ball over, kick it and let the
 * game step before they read the result.
 */
#include "engine/core/objects/stage.h"
#include "engine/render/lines.h"
#include "engine/render/particles.h"
#include "match/gestures/game_controls.h"
#include "squad/abilities.h"
#include "support/pitch_fixture.h"

namespace {

using BallFire = PitchFixture;
using BallFlight = PitchFixture;

TEST_F(BallFire, BurnsFromACarrierOnFireUntilSomeoneWhoIsNotTakesIt)
{
    kickOffAmongStatues();
    const auto flames = stage::findIn<gfx::ParticleSystem>(ball().object(), "Ball_ParticleSystem");
    const auto orangeTrail = stage::findIn<gfx::TrailRenderer>(ball().object(), "Trail_Orange");
    Abilities onFire;
    onFire.ability = Football::Special::ON_FIRE;
    // This points at a local object, so it is cleared again before onFire goes out of scope.
    Soccer::teamPlayer->match_Var.abilityMorale = &onFire;

    giveBall(own(6), 0, 0);
    driver::step();
    EXPECT_TRUE(flames->isPlaying());
    EXPECT_TRUE(orangeTrail->isEnabled());

    kick({0, 1}, 300);
    driver::wait(0.5f);
    EXPECT_TRUE(flames->isPlaying()) << "a loose ball went out";

    giveBall(rival(6), 0, 10);
    driver::step();
    EXPECT_FALSE(flames->isPlaying());
    EXPECT_FALSE(orangeTrail->isEnabled());
    Soccer::teamPlayer->match_Var.abilityMorale = nullptr;
}

TEST_F(BallFlight, TheCarryOfAKickIsReckonedFromTheDragInSinglePrecision)
{
    kickOffAmongStatues();
    // A drag of 0.5 gives 2, which is 1 / drag, but 0.25 gives 4.1 and not 4, so the plain
    // quotient would fail the second case.
    for (const auto& [drag, multiple] : {std::pair{0.5f, 2.0f}, std::pair{0.25f, 4.1f}}) {
        giveBall(own(6), 0, 0);
        ball().rigid_body->drag = drag;
        Game_Controls::gestureSwipe = {};
        kick({0, 1}, 500);
        driver::step();
        const Gesture_Swipe& swipe = Game_Controls::gestureSwipe;
        EXPECT_NEAR(swipe.distance_end / length(swipe.ball_velocity_init), multiple, 1e-4f) << drag;
    }
}

}
