/*
 * Gives the footballer's resting stances and his looping clips for standing and moving about. Most
 * gaits describe one step and let alternating() mirror it into the other; a cycle that must not
 * swap sides halfway is written out for keyed(). The moving clips keep their steps at matching
 * phases, so a change to the phase of a landing in one of them upsets its blends with the others.
 */
#include "scene/models/footballer/clips.h"

namespace scene::footballer::clips {

Stance ready()
{
    return {{8}, {4}, {-8}, {5, 45, 16}, {5, 45, 16}, {16, 26, 7}, {10, 24, 7}};
}

Stance striding()
{
    return {{10, 4}, {4, -12}, {-10, 6}, {35, 85, 12}, {-35, 75, 12}, {-18, 50, 2, 45}, {30, 35}};
}

anim::Clip standAtEase()
{
    return alternating({
        {0, {{0, 4, 3}, {1, -3, -4}, {0, 0, 2}, {-3, 14, 10}, {3, 20, 10}, {5, 12, 8}, {0, 2, 1}, {0.04f, 0, 0}}},
        {0.25f, {{1}, {-3}, {1}, {0, 20, 13}, {0, 20, 13}, {3, 7, 5}, {3, 7, 5}}},
    });
}

anim::Clip standHandsOnHips()
{
    constexpr Stance::Arm onHip{-18, 88, 42, 72};
    return alternating({
        {0, {{-2, -5, 2}, {-3, 6, -3}, {3, 8}, onHip, onHip, {2, 8, 10}, {0, 2, 5}, {0.03f, 0, 0}}},
        {0.25f, {{-1}, {1}, {2}, onHip, onHip, {1, 4, 8}, {1, 4, 8}}},
    });
}

anim::Clip standReady()
{
    // Both halves of this cycle are alike rather than mirrored, so it is keyed in full. It holds
    // four bounces, with the high stance leaning to alternate sides.
    const Stance low{{13}, {5}, {-13}, {10, 60, 18}, {10, 60, 18}, {26, 42, 9}, {20, 40, 9}};
    const Stance high{{8, 3, 2}, {3, -4}, {-8}, {2, 48, 15}, {8, 54, 15}, {15, 22, 9, 10}, {9, 20, 7, 10}};
    return keyed({{0, low},
                  {0.125f, high},
                  {0.25f, low},
                  {0.375f, mirrored(high)},
                  {0.5f, low},
                  {0.625f, high},
                  {0.75f, low},
                  {0.875f, mirrored(high)},
                  {1, low}});
}

anim::Clip walk()
{
    return alternating({
        {0, {{3, -5}, {1, 9}, {0, -4}, {20, 30}, {-18, 18}, {-18, 12, 3, 22}, {24, 6, 3, -12}}},
        {0.25f, {{3}, {1}, {}, {0, 22}, {0, 22}, {14, 48, 3, 18}, {2, 8}}},
    });
}

anim::Clip run(float effort)
{
    // Blends each number between its value for a jog and for a sprint: at an effort of 0.65 the
    // lean is 7 + 0.65 * 11 = 14.15 degrees.
    const auto by = [effort](float easy, float hard) { return maths::lerp(easy, hard, effort); };
    const float lean = by(7, 18);
    // `twist` runs from 1 to -1 and ties the trunk to the arms, the left arm coming forward when
    // it is positive. Hips and chest turn against each other by -7 and 20 times the twist, and the
    // head takes back 12 of the remaining 13, so he goes on looking ahead.
    const auto stance = [&](float twist, Stance::Leg left, Stance::Leg right, float lift) {
        const float swing = twist * by(42, 72);
        return Stance{{lean, -7 * twist},
                      {by(3, 7), 20 * twist},
                      {-lean, -12 * twist},
                      {swing - 6, 88 + 14 * twist, 13, 12},
                      {-swing - 6, 88 - 14 * twist, 13, 12},
                      left,
                      right,
                      {0, lift, 0}};
    };
    // He lands, takes his weight, pushes off and flies.
    return alternating({
        {0, stance(0.7f, {by(-20, -26), by(70, 100), 2, 95}, {by(28, 36), 20, 1, -6}, 0.02f)},
        {0.14f, stance(0, {by(12, 22), by(98, 128), 2, 95}, {12, by(40, 46), 1}, 0)},
        {0.29f, stance(-0.8f, {by(46, 72), by(84, 98), 2, 35}, {by(-26, -36), 16, 1, 48}, by(0.02f, 0.05f))},
        {0.4f, stance(-1, {by(46, 64), by(52, 54), 2, 5}, {by(-30, -44), by(40, 52), 1, 90}, by(0.15f, 0.26f))},
    });
}

anim::Clip backpedal()
{
    // The right leg starts in front, as in the walk, but here it is the one lifted at 0.25 while
    // the left stays down and passes forwards under him. That is what makes the step go backwards.
    return alternating({
        {0, {{8, -5}, {2, 10}, {-8}, {22, 75, 18}, {-18, 65, 18}, {-16, 28, 5, 35}, {30, 22, 5}, {0, 0.05f, 0}}},
        {0.25f, {{10}, {2}, {-10}, {0, 70, 18}, {0, 70, 18}, {18, 40, 5, 8}, {26, 82, 5, 40}}},
    });
}

anim::Clip sidestep(float side)
{
    const Stance apart{{9, 0, -5}, {3, 0, 2}, {-10}, {8, 50, 36}, {8, 50, 30}, {18, 26, 24, 12}, {22, 38, 27, 6}};
    const Stance together{{7, 0, -3},      {3},          {-8}, {4, 60, 16}, {4, 60, 16}, {16, 32, 0, 25},
                          {12, 24, 1, 25}, {0, 0.13f, 0}};
    // Mirroring the whole movement changes its direction. Using alternating() would turn him round
    // at each half instead.
    const auto facing = [side](const Stance& stance) { return side > 0 ? stance : mirrored(stance); };
    return keyed({{0, facing(apart)},
                  {0.3f, facing(together)},
                  {0.5f, facing(apart)},
                  {0.8f, facing(together)},
                  {1, facing(apart)}});
}

}
