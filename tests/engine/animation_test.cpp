/*
 * Checks state changes, blending and arm reaching on a tiny skeleton whose clips only shift the
 * body sideways. The hand's x therefore tells which clips are mixed and how strongly. Advancing
 * moves time and states, while skinMatrices works out the pose when it is asked for.
 */
#include "engine/animation/controller.h"
#include "engine/core/objects/stage.h"

#include <gtest/gtest.h>

using anim::idOf;

namespace {

// A spine with one arm of two bones, each of length 1, that hangs from (0, 2, 0).
enum Bone { Spine, Upper, Lower, Hand };

anim::Clip shifted(float x)
{
    // The time is ignored, so a clip gives the same pose at every moment.
    return [x](float) {
        anim::Pose pose;
        pose.shift.x = x;
        return pose;
    };
}

class Animation : public testing::Test {
protected:
    struct Reacher : Component, anim::GoalSource {
        anim::Goal goal;
        int asked = 0;

        void setGoals(anim::Goals& goals) override
        {
            goals.rightHand = goal;
            ++asked;
        }
    };

    static std::shared_ptr<anim::Controller> makeController()
    {
        auto made = std::make_shared<anim::Controller>();
        made->skeleton.bones = {{-1, {}}, {Spine, {0, 2, 0}}, {Upper, {0, 1, 0}}, {Lower, {}}};
        made->skeleton.rightArm = {Upper, Lower, Hand, maths::right};
        made->parameters = {{idOf("Pace")}, {idOf("Go"), anim::Parameter::Type::Trigger}};
        // Pace 0 gives shift 0 and length 1, pace 1 gives shift 4 and length 3; pace 0.5 gives
        // shift 2 and length 2.
        const anim::Motion gaits{{{shifted(0), 1, {0, 0}}, {shifted(4), 3, {1, 0}}}, idOf("Pace")};
        made->states = {{"Walk", gaits, true, {{idOf("Jump"), {{idOf("Go")}}, 0.2f}}},
                        {"Jump", anim::Motion::single(shifted(10), 1), false, {{idOf("Walk"), {}, 0, 1}}}};
        return made;
    }

    Vec3 hand() { return Vec3(animator.skinMatrices()[Hand][3]); }

    Object& body = stage::create("Body");
    anim::Animator& animator = body.add<anim::Animator>(makeController());
    Reacher& reacher = body.add<Reacher>();
};

TEST_F(Animation, ATriggerWaitsUntilItIsUsedAndStatesFadeAndEnd)
{
    animator.setTrigger(idOf("Go"));
    animator.speed = 0;
    animator.advance(1);
    // The trigger must outlast both a step at speed 0 and this reset.
    animator.resetParameters();
    EXPECT_TRUE(animator.currentState().isNamed("Walk"));

    animator.speed = 1;
    animator.advance(0.1f);
    EXPECT_TRUE(animator.currentState().isNamed("Jump"));
    EXPECT_FALSE(animator.getBool(idOf("Go")));
    // Halfway through the fade of 0.2 seconds, between shift 0 and shift 10.
    EXPECT_FLOAT_EQ(hand().x, 5);

    animator.advance(1);
    animator.advance(0.1f);
    EXPECT_TRUE(animator.currentState().isNamed("Walk"));
}

TEST_F(Animation, ABlendMixesPoseAndLengthAndCanBeShownAgain)
{
    animator.setFloat(idOf("Pace"), 0.5f);
    animator.play(idOf("Walk"), 0.25f);
    animator.advance(1);
    // One second of a blended length of 2 adds 0.5 to the start at 0.25.
    EXPECT_FLOAT_EQ(animator.currentState().normalizedTime, 0.75f);
    const anim::Moment recorded = animator.moment();

    animator.resetParameters();
    animator.play(idOf("Jump"));
    animator.show(recorded);
    animator.animate();
    EXPECT_FLOAT_EQ(animator.currentState().normalizedTime, 0.75f);
    // Jump would give 10 and Walk at pace 0 would give 0, so the moment must bring back the pace
    // as well as the state.
    EXPECT_FLOAT_EQ(hand().x, 2);
}

TEST_F(Animation, AHandReachesForItsGoalAndBonesArePosedOnlyWhenAskedFor)
{
    body.setPosition({5, 0, 0});
    body.setEuler({0, 90, 0});
    reacher.goal = {.position = {6, 2.5f, 0}, .positionWeight = 1};
    for (int frame = 0; frame < 10; ++frame)
        animator.advance(0.1f);
    animator.skinMatrices();
    EXPECT_LT(distance(body.toWorld(hand()), reacher.goal.position), 0.01f);
    // Ten steps and two readings of the matrices ask for the goal just once.
    EXPECT_EQ(reacher.asked, 1);

    // Out of reach, so the arm points straight up from height 2 at its full length of 2.
    reacher.goal.position = {5, 9, 0};
    animator.advance(0);
    EXPECT_LT(distance(hand(), Vec3(0, 4, 0)), 0.01f);
}

}
