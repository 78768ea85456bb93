/*
 * Covers the way from a swipe or a computer's order to the ball's flight: power, lift, curl,
 * passes, pauses and resets. Most tests put the ball at the feet of one kicker, send a swipe
 * through the input or call kick directly, and compare the velocity or the place reached with
 * exact numbers. Swipe state outlives a kick in Game_Controls and Soccer, so several tests check
 * that a later kick, a reset or a guest's swipe does not pick up what an earlier one left.
 */
#include "engine/render/camera.h"
#include "match/ball/kick_order.h"
#include "match/gestures/game_controls.h"
#include "match/gestures/user_actions.h"
#include "menus/widgets/message_bottom.h"
#include "shell/globals/global_vars.h"
#include "shell/texts/strings.h"
#include "squad/member.h"
#include "support/pitch_fixture.h"

namespace {

class Kicks : public PitchFixture {
protected:
    void SetUp() override
    {
        PitchFixture::SetUp();
        kickOffAmongStatues();
        // Velocities are compared to a thousandth below, so every test starts with the kicker's
        // specials reset.
        for (auto* special : kicker().match_Var.member_MatchOnly->specials())
            special->reset();
    }

    static Player& kicker() { return own(6); }
    static Vec3 velocity() { return ball().rigid_body->velocity; }

    /// Swipes up the screen, and returns how far to the right of that line the ball has gone a second later.
    static float driftOfSwipe(float bow)
    {
        giveBall(kicker(), 0, -20);
        const Vec3 right = gfx::Camera::main()->object().right();
        const Vec3 from = ball().getPos();
        driver::swipe({360, 400}, {360, 680}, 0.3f, bow);
        driver::wait(1);
        // Measured along the camera's right, because the right of the screen need not be the
        // pitch's x axis. A negative result means the ball went left.
        return dot(ball().getPos() - from, right);
    }
};

TEST_F(Kicks, ASwipeIsMeasuredAgainstTheReferenceScreenAndAHardOneLifts)
{
    // The same swipe of 300 units in 0.2 seconds must give a power of 600 on an upright and on a
    // wide screen.
    for (const Size& size : {Size(1080, 1920), Size(1920, 1080)}) {
        driver::resize(size);
        giveBall(kicker(), 0, -20);
        driver::swipe({500, 300}, {500, 600}, 0.2f);
        EXPECT_NEAR(ball().power, 600, 0.1f);
        EXPECT_FALSE(match().playerInPossession);
    }

    giveBall(kicker(), 0, -20);
    kick({0, 1}, 5000);
    // A power of 500 gives a speed of 20 below, or 1 for every 25. At that rate 5000 would give
    // 200, so the 40 here shows the upper limit.
    EXPECT_LT(distance(velocity(), Vec3(0, 9.6f, 40)), 0.001f);

    giveBall(kicker(), 0, -20);
    kick({-1, 0}, 500);
    EXPECT_LT(distance(velocity(), Vec3(-20, 0, 0)), 0.001f);
}

TEST_F(Kicks, TheSwipeSettingLeavesTheComputersKicksAlone)
{
    Game_GlobalVar::swipeType = 1;
    // The power is worked out directly, without a swipe, and must stay at 450 whatever type the
    // user has set.
    EXPECT_FLOAT_EQ(Ball::flickPower(10, 15), 450);
}

TEST_F(Kicks, ABowedSwipeBendsTheBallAwayFromTheBow)
{
    EXPECT_NEAR(driftOfSwipe(0), 0, 0.05f);
    EXPECT_GT(driftOfSwipe(-60), 1.5f);
    EXPECT_LT(driftOfSwipe(60), -1.5f);
}

TEST_F(Kicks, AMouseThatSlowsToAStopStillBendsTheBallButItsWobbleHardlyDoes)
{
    const auto drift = [](float bow) {
        giveBall(kicker(), 0, -20);
        input::feed::pointerDown({360, 400});
        for (int frame = 1; frame <= 18; ++frame) {
            driver::step();
            // Reaches 1 at frame 12 and stays there, so the pointer rests for the last six frames
            // before it is lifted. The bow is widest halfway: at frame 6 along is 0.5, 4 * 0.5 *
            // 0.5 is 1, and the pointer is at 360 + bow, 530.
            const float along = glm::smoothstep(0.0f, 12.0f, static_cast<float>(frame));
            input::feed::pointerMove({360 + bow * 4 * along * (1 - along), 400 + 260 * along});
        }
        input::feed::pointerUp({360, 660});
        driver::wait(1);
        // Only the size of the bend counts here, not its side.
        return std::abs(ball().getPos().x);
    };
    EXPECT_GT(drift(50), 1.5f);
    EXPECT_LT(drift(6), 0.75f);
}

TEST_F(Kicks, AFlickIsExplainedAndStillKicks)
{
    giveBall(kicker(), 0, -20);
    // No duration at all makes this swipe a flick.
    driver::swipe({360, 400}, {360, 700}, 0);
    driver::step();
    EXPECT_FALSE(match().playerInPossession);
    ASSERT_FALSE(Soccer::messageBottom_Queue.empty());
    EXPECT_EQ(Soccer::messageBottom_Queue.back().text, Strings::getString("S_Message_Flick"));
}

TEST_F(Kicks, OnlyTheLocalSwipesOwnKickCurls)
{
    // Leaves a bowed path and a set kick flag behind, which the guest's two swipes below must
    // neither clear nor follow.
    driftOfSwipe(60);
    Soccer::OnSwipe(true, {}, {0, 100, 0});
    EXPECT_TRUE(Game_Controls::lastSwipeIsKick) << "a guest's slide ended the host's curl";

    giveBall(rival(6), 0, 0);
    Soccer::OnSwipe(true, {}, {0, -250, 0});
    driver::wait(1);
    EXPECT_NEAR(ball().getPos().x, 0, 0.01f) << "the guest's kick bent by the host's path";
}

TEST_F(Kicks, ASoftSwipeFindsATeamMateInsideItsCone)
{
    struct Case {
        float swipe, mate, range;
        bool isPass;
    };
    // The cone ends between 19 and 21 degrees, and a team mate at range 30 is too far even when
    // almost straight ahead. The last case crosses the turn of the circle: 179 and -179 are 2
    // degrees apart, not 358.
    const Case cases[] = {{0, 19, 25, true}, {0, 21, 25, false}, {0, 5, 30, false}, {179, -179, 20, true}};
    for (const Case& c : cases) {
        giveBall(kicker(), 0, 0);
        own(9).match_Var.angleFromBall = c.mate;
        own(9).match_Var.distanceFromBall = c.range;
        EXPECT_EQ(ball().autoPass(c.swipe, 400), c.isPass) << c.swipe << " at " << c.mate;
        EXPECT_EQ(match().playerReceivingPass == &own(9), c.isPass);
    }
}

TEST_F(Kicks, AComputersPassIsHitHardestOverTenAndOnlyAGivenPowerLiftsIt)
{
    // From a dead ball, so that the pass goes where the runner stands and not where he is heading.
    const auto impulseOfPass = [](float range, float power) {
        giveBall(kicker(), 0, 0);
        match().ballInPlay = false;
        ball().forceFlick({}, {0, range, 0}, {1, 0, 0}, 5, true, power);
        return velocity() * ball().rigid_body->mass;
    };
    struct Case {
        float range, power;
        Vec3 impulse;
    };
    // The four passes without a given power fit 1000 * range / (range + 10)^2: a range of 20 gives
    // 20000 / 900 = 22.22, and so does 5, while 10 gives the peak of 25. A given 700 replaces this
    // with 28 forwards and some lift.
    const Case cases[] = {
        {5, 0, {0, 0, 22.22f}}, {10, 0, {0, 0, 25}},      {20, 0, {0, 0, 22.22f}},
        {40, 0, {0, 0, 16}},    {20, 700, {0, 2.4f, 28}},
    };
    for (const Case& c : cases)
        EXPECT_LT(distance(impulseOfPass(c.range, c.power), c.impulse), 0.01f) << c.range << " with " << c.power;
}

TEST_F(Kicks, AnOrderIsCarriedOutOnceAndDiesWithAReset)
{
    giveBall(rival(6), 0, 0);
    Soccer::SetPlayerCoords(&rival(7), 20, 0, 0);
    match().ballInPlay = false; // A restart never goes astray.
    Soccer::teammateToPassTo = rival(7);
    Soccer::kickAt = {0, 1, -44};
    driver::step();
    // The team mate is 20 away, so the pass has the 22.22 of that range, and it goes along x to
    // him.
    EXPECT_LT(distance(velocity(), Vec3(22.22f, 0, 0)), 0.01f);
    EXPECT_TRUE(match().ballInPlay);

    // An order that outlived the reset would kick the ball away again, and own(0) would lose it.
    ball().resetBall("", 4, 40, false);
    giveBall(own(0), 4, 40);
    EXPECT_EQ(match().playerInPossession, &own(0));
}

TEST_F(Kicks, APausedLobResumesUnchangedAndAResetBallStaysPut)
{
    const auto landing = [&](float pauseSeconds) {
        giveBall(kicker(), 0, -40);
        kick({0.2f, 1}, 950);
        driver::wait(0.5f);
        Game_GlobalVar::gamePaused_Override = true;
        driver::wait(pauseSeconds);
        Game_GlobalVar::gamePaused_Override = false;
        // A ball at exactly zero speed does not count as having rolled out, so a standstill left
        // by the pause cannot end the wait.
        driver::waitUntil([] { return ball().speed() > 0 && ball().speed() < 0.2f; }, 20);
        return ball().getPos();
    };
    const Vec3 undisturbed = landing(0);
    EXPECT_LT(distance(landing(3), undisturbed), 0.02f);

    giveBall(kicker(), 0, 0);
    kick({0, 1}, 900);
    Game_GlobalVar::gamePaused_Override = true;
    driver::wait(0.2f);
    // The reset comes while the lob is frozen in mid-flight; the speed it had before the pause
    // must not return to the ball on resuming.
    ball().resetBall("", 0, 0, false);
    driver::wait(0.2f);
    Game_GlobalVar::gamePaused_Override = false;
    driver::wait(1);
    EXPECT_EQ(Soccer::ballPosRect, Vec2());
}

TEST_F(Kicks, ATapSprintsAndASwipeOffTheBallSlides)
{
    giveBall(kicker(), 0, 0);
    driver::swipe({360, 600}, {365, 605}, 0.5f); // Inside the comfort zone, however slow.
    EXPECT_EQ(Soccer::Sprints_Player.size(), 1);
    EXPECT_EQ(match().playerInPossession, &kicker());
    driver::wait(2.2f);
    EXPECT_TRUE(Soccer::Sprints_Player.empty());

    giveBall(rival(6), 0, 0);
    // The tackler is dereferenced next, so the test has to stop here if the user controls nobody
    // yet.
    ASSERT_TRUE(driver::waitUntil([] { return bool(match().playerControl); }, 1));
    const Player& tackler = *match().playerControl;
    driver::swipe({360, 600}, {360, 800}, 0.2f);
    EXPECT_TRUE(tackler.match_Var.slide);
    // The slide has only just begun, so the carrier still has the ball.
    EXPECT_EQ(match().playerInPossession, &rival(6));
}

}
