/*
 * Fires a ball at the goals and checks that the netting stops it from either side, and that the
 * nets begin on the goal lines. entersNet sets place and speed afresh for each shot, so one ball
 * serves them all.
 */
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "shell/football.h"
#include "support/world_fixture.h"

namespace {

class Goals : public WorldTest {
protected:
    /// Whether the ball is ever inside that net after the shot.
    bool entersNet(const Ref<physics::Collider>& net, Vec3 from, Vec3 at)
    {
        ball.object().setPosition(from);
        ball.velocity = normalize(at - from) * 45.0f;
        bool hasEntered = false;
        for (int step = 0; step < 25; ++step) {
            physics::step();
            // Looks after every step, so a ball that passes through the net and out again still
            // counts as having entered.
            hasEntered |= net->bounds().contains(ball.object().position());
        }
        return hasEntered;
    }

    physics::RigidBody& ball = stage::create("Ball").add<physics::RigidBody>();
};

TEST_F(Goals, TheNetsBeginOnTheGoalLines)
{
    // The goal called down stands at the positive end of z, the one called up at the negative end.
    EXPECT_EQ(Soccer::goalDown_Net->bounds().low.z, Football::pitchBounds.yMax());
    EXPECT_EQ(Soccer::goalUp_Net->bounds().high.z, Football::pitchBounds.yMin());
}

TEST_F(Goals, TheNettingKeepsHardShotsInAndOut)
{
    // A fixed seed gives the same shots on each run.
    rng::Stream random(1);
    for (const float end : {1.0f, -1.0f}) {
        const auto& net = end > 0 ? Soccer::goalDown_Net : Soccer::goalUp_Net;
        for (int shot = 0; shot < 40; ++shot) {
            const Vec3 inside{random.real(-3.5f, 3.5f), random.real(0, 2.5f), end * 45.8f};
            EXPECT_TRUE(entersNet(net, {0, 1, end * 38}, inside));
            // The ball went in but must not have burst through the back.
            EXPECT_LT(std::abs(ball.object().position().z), 47);
            // Aims at the same point from both sides, from above and from behind; the last offset
            // follows the sign of the end.
            for (const Vec3& outside : {Vec3{9, 0, 0}, Vec3{-9, 0, 0}, Vec3{0, 7, 0}, Vec3{0, 0, end * 7}})
                EXPECT_FALSE(entersNet(net, inside + outside, inside)) << fmt::format("{} {}", inside, outside);
        }
    }
}

}
