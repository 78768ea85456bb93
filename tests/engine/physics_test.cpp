#include "engine/core/objects/stage.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"

#include <gtest/gtest.h>

namespace {

using physics::Collider;
using physics::Shape;

struct ContactLog : Component, physics::ContactListener {
    std::vector<std::string> names;

    void onContact(const physics::Contact& contact) override { names.push_back(contact.collider->object().name); }
};

struct Physics : testing::Test {
    static constexpr float restingHeight = -0.25f;

    Object& ball = stage::create("Ball");
    physics::RigidBody& body = ball.add<physics::RigidBody>();
    ContactLog& contacts = ball.add<ContactLog>();

    Physics() { stage::create("Ground").add<Collider>(Shape::box({400, 2, 400}, {0, -1.5f, 0}), 0.6f); }

    void kick(Vec3 from, Vec3 impulse)
    {
        ball.setPosition(from);
        body.velocity = {};
        body.addImpulse(impulse);
    }

    static void runSteps(int count)
    {
        while (count-- > 0)
            physics::step();
    }
};

TEST_F(Physics, AGroundPassRollsStraightForItsDistance)
{
    for (const auto& [impulse, roll] : {std::pair{12.0f, 15.8f}, {24.0f, 31.5f}}) {
        kick({0, restingHeight, 0}, {0, 0, impulse});
        runSteps(1000);
        EXPECT_LT(distance(ball.position(), Vec3(0, restingHeight, roll)), 0.1f);
    }
    EXPECT_EQ(contacts.names, std::vector<std::string>{"Ground"}) << "a rolling ball touches the ground once";
}

TEST_F(Physics, AFullKickPeaksLandsAndStopsWhereItShould)
{
    kick({0, 0, 0}, {0, 9.6f, 40});
    float peak = 0;
    while (contacts.names.empty()) {
        physics::step();
        peak = std::max(peak, ball.position().y);
    }
    EXPECT_NEAR(peak, 2.9f, 0.3f);
    EXPECT_NEAR(ball.position().z, 37, 1.5f);
    EXPECT_GT(body.velocity.y, 2) << "it bounces";
    runSteps(1000);
    EXPECT_NEAR(ball.position().z, 52.5f, 0.2f);
}

TEST_F(Physics, NoHardShotPassesThroughAPostOrTheNetting)
{
    stage::create("Post").add<Collider>(Shape::capsule(0.1f, 40, {0, 0, 10}), 0.6f);
    stage::create("Netting").add<Collider>(Shape::box({400, 40, 0.02f}, {0, 0, 14}));

    rng::Stream random(1);
    for (int shot = 0; shot < 1000; ++shot) {
        contacts.names.clear();
        kick({random.real(-0.25f, 0.25f), 1, random.real(2, 9)}, {0, random.real(0, 5), random.real(35, 70)});
        runSteps(30);
        ASSERT_GE(std::ranges::count(contacts.names, "Post"), 1) << "shot " << shot;
        ASSERT_LT(ball.position().z, 14) << "shot " << shot;
    }
}

TEST_F(Physics, OnlyShownSolidCollidersDeflectButRaysHitAllShownOnes)
{
    auto& net = stage::create("Net").add<Collider>(Shape::box({4, 4, 2}, {0, 0, 5}), 0, false);
    auto& wall = stage::create("Wall").add<Collider>(Shape::triangles({{-5, -1, 8}, {5, -1, 8}, {0, 9, 8}}), 0.5f);

    kick({0, 0, 0}, {0, 0, 30});
    runSteps(50);
    EXPECT_LT(body.velocity.z, 0);
    wall.setEnabled(false);
    kick({0, 0, 0}, {0, 0, 30});
    runSteps(50);
    EXPECT_GT(ball.position().z, 10);

    const auto hit = physics::raycast({{0, 1, 0}, maths::forward});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &net);
    EXPECT_NEAR(hit->distance, 4, 0.02f);
    EXPECT_FALSE(physics::raycast({{0, 3, 0}, maths::forward}));
    EXPECT_TRUE(net.bounds().contains({0, 0, 4}));
}

}
