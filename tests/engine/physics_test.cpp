/*
 * Plays the ball physics step by step and holds it to measured distances, heights and contacts. A
 * fixture creates a ball and a flat ground, kick() places and launches the ball, and the contact
 * log gathers the name of what it touches. A second fixture adds a goal with netting and fires
 * thousands of seeded random shots at it, checking every step for a crossing. The log keeps
 * growing until a test clears it, so shots that are judged one by one clear it first.
 */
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
    // The ground is a box 2 high centred at y = -1.5, so its top is at -0.5 and the ball's centre
    // rests 0.25 above that.
    static constexpr float restingHeight = -0.25f;

    // The body and the log are added to the ball, so it has to stay declared before them.
    Object& ball = stage::create("Ball");
    physics::RigidBody& body = ball.add<physics::RigidBody>();
    ContactLog& contacts = ball.add<ContactLog>();

    Physics() { stage::create("Ground").add<Collider>(Shape::box({400, 2, 400}, {0, -1.5f, 0}), 0.6f); }

    void kick(Vec3 from, Vec3 impulse)
    {
        ball.setPosition(from);
        // The impulse adds to the velocity the ball has, so what is left of an earlier shot is
        // cleared first.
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
    // Twice the impulse rolls about twice as far, not four times.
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
    // Stops in the step of the first contact, so the position read below is the landing place and
    // the velocity is already that of the bounce.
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

/// A goal of the game's measures, with its line at z = 0 and thin netting behind: posts and bar of radius 0.1 whose
/// inner faces are at x = +-4.4 and y = 3.25, and netting at the back, the sides and the roof, 2 deep.
struct Goal : Physics {
    // The inner faces plus the radius give the axes of the frame: x = +-4.5 and y = 3.35, and with
    // the ground at -0.5 a post is 3.85 high.
    static constexpr float postRadius = 0.1f, postX = 4.4f + postRadius, barY = 3.25f + postRadius, depth = 2;
    static constexpr float netting = 0.02f, ground = -0.5f, height = barY - ground;

    /// A wall of the netting: the plane across `axis` at `at`, and the rectangle on it that the ball must not cross.
    struct Panel {
        int axis;
        float at;
        Vec3 low, high;
    };

    Goal()
    {
        const auto post = [](const char* name, Vec3 centre, float length, float roll) {
            Object& pole = stage::create(name);
            pole.setPosition(centre);
            pole.setEuler({0, 0, roll});
            // The round caps reach one radius beyond the length at either end, so posts and bar
            // overlap at the corners and leave no gap.
            pole.add<Collider>(Shape::capsule(postRadius, length + 2 * postRadius), 0.6f);
        };
        post("Post", {-postX, (barY + ground) / 2, 0}, height, 0);
        post("Post", {postX, (barY + ground) / 2, 0}, height, 0);
        post("Post", {0, barY, 0}, 2 * postX, 90);

        Object& net = stage::create("Netting");
        for (const Panel& panel : panels) {
            Vec3 size = panel.high - panel.low;
            // A panel is flat, so its own axis gets the thickness and the plane's place instead of
            // the rectangle's. The back panel becomes 9 wide, 103.35 high and 0.02 thick, centred
            // at z = 2.
            size[panel.axis] = netting;
            Vec3 centre = (panel.low + panel.high) / 2.0f;
            centre[panel.axis] = panel.at;
            net.add<Collider>(Shape::box(size, centre));
        }
    }

    /// Whether the ball's centre went from one side of a panel to the other within it.
    static bool crossesNetting(Vec3 from, Vec3 to)
    {
        return std::ranges::any_of(panels, [&](const Panel& panel) {
            const float before = from[panel.axis] - panel.at, after = to[panel.axis] - panel.at;
            // Equal signs mean no crossing, and leaving here also keeps the division below from
            // being by zero.
            if ((before < 0) == (after < 0))
                return false;
            // From z = 1.5 to 2.5 through the back at 2, before is -0.5 and after is 0.5, which
            // gives the weight 0.5. The panel's own axis runs from -far to far, so the comparisons
            // pass there and only the other two decide.
            const Vec3 crossing = maths::lerp(from, to, before / (before - after));
            return all(greaterThan(crossing, panel.low)) && all(lessThan(crossing, panel.high));
        });
    }

    static constexpr float far = 100;
    static constexpr Panel panels[] = {
        {2, depth, {-postX, -far, -far}, {postX, barY, far}},
        {0, -postX, {-far, -far, postRadius}, {far, barY, depth}},
        {0, postX, {-far, -far, postRadius}, {far, barY, depth}},
        {1, barY, {-postX, -far, postRadius}, {postX, far, depth}},
    };
};

TEST_F(Goal, NoHardShotPassesThroughAPostOrTheNetting)
{
    // The fixed seed gives the same shots on each run, so the number in a failure message finds
    // the shot again.
    rng::Stream random(1);
    int shotsOffTheFrame = 0, shotsIntoTheNet = 0;
    for (int shot = 0; shot < 5000; ++shot) {
        const Vec3 from{random.real(-20, 20), random.real(-0.25f, 1), random.real(-30, -6)};
        // Aims up to 0.4 outside the axes of the frame, so that some shots hit it or miss the
        // goal.
        const Vec3 target{random.real(-postX - 0.4f, postX + 0.4f), random.real(-0.25f, barY + 0.4f), 0};
        kick(from, normalize(target - from) * random.real(30, 70) + Vec3(0, random.real(0, 3), 0));

        contacts.names.clear();
        for (int step = 0; step < 80; ++step) {
            // Looks at every single step, because a ball that went through and came back would
            // look right at the end.
            const Vec3 before = ball.position();
            physics::step();
            ASSERT_FALSE(crossesNetting(before, ball.position()))
                << "shot " << shot << " from " << fmt::format("{} to {}", before, ball.position());
        }
        shotsOffTheFrame += std::ranges::count(contacts.names, "Post") > 0;
        const Vec3 end = ball.position();
        shotsIntoTheNet += end.z > 0 && std::abs(end.x) < postX && end.y < barY;
    }
    // Without these floors the test would also pass if the shots hardly ever reached the frame or
    // the net.
    EXPECT_GT(shotsOffTheFrame, 500);
    EXPECT_GT(shotsIntoTheNet, 1500);
}

TEST_F(Physics, AHardShotAtAPostAlwaysMeetsIt)
{
    stage::create("Post").add<Collider>(Shape::capsule(0.1f, 40, {0, 0, 10}), 0.6f);

    rng::Stream random(1);
    for (int shot = 0; shot < 1000; ++shot) {
        contacts.names.clear();
        const float across = random.real(-8, 8);
        // The aim is at most 0.3 beside the post's axis, less than the two radii together, 0.1 +
        // 0.25, so even the widest shot has to touch.
        const Vec3 from{across, 1, random.real(2, 9)}, aim{random.real(-0.3f, 0.3f), 1, 10};
        kick(from, normalize(aim - from) * random.real(35, 70));
        runSteps(30);
        ASSERT_EQ(std::ranges::count(contacts.names, "Post"), 1) << "shot " << shot;
    }
}

TEST_F(Physics, OnlyShownSolidCollidersDeflectButRaysHitAllShownOnes)
{
    // The last argument makes the net not solid. It fills z from 4 to 6, in front of the wall at z
    // = 8.
    auto& net = stage::create("Net").add<Collider>(Shape::box({4, 4, 2}, {0, 0, 5}), 0, false);
    auto& wall = stage::create("Wall").add<Collider>(Shape::triangles({{-5, -1, 8}, {5, -1, 8}, {0, 9, 8}}), 0.5f);

    kick({0, 0, 0}, {0, 0, 30});
    runSteps(50);
    // The ball flew through the net and was turned back by the wall behind it.
    EXPECT_LT(body.velocity.z, 0);
    wall.setEnabled(false);
    kick({0, 0, 0}, {0, 0, 30});
    runSteps(50);
    EXPECT_GT(ball.position().z, 10);

    const auto hit = physics::raycast({{0, 1, 0}, maths::forward});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &net);
    EXPECT_NEAR(hit->distance, 4, 0.02f);
    // At y = 3 the ray passes over the net, whose top is at 2. It would meet the triangle of the
    // wall, but that is disabled by now.
    EXPECT_FALSE(physics::raycast({{0, 3, 0}, maths::forward}));
    EXPECT_TRUE(net.bounds().contains({0, 0, 4}));
}

}
