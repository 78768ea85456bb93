#include "engine/core/objects/stage.h"
#include "engine/render/lines.h"
#include "engine/render/particles.h"
#include "squad/abilities.h"
#include "support/pitch_fixture.h"

namespace {

using BallFire = PitchFixture;

TEST_F(BallFire, BurnsFromACarrierOnFireUntilSomeoneWhoIsNotTakesIt)
{
    kickOffAmongStatues();
    const auto flames = stage::findIn<gfx::ParticleSystem>(ball().object(), "Ball_ParticleSystem");
    const auto orangeTrail = stage::findIn<gfx::TrailRenderer>(ball().object(), "Trail_Orange");
    Abilities onFire;
    onFire.ability = Football::Special::ON_FIRE;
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

}
