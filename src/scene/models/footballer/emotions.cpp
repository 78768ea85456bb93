/*
 * Builds the footballer's celebrations and sulks as looping clips: each gives its first stance
 * again at phase 1. Where his two sides take turns, a clip hands alternating() the first half only
 * and gets the rest mirrored; otherwise it lists the whole cycle for keyed(). Hops and sidesteps
 * are in the last member of a stance, which is added after his lowest part has been set on the
 * grass.
 */
#include "scene/models/footballer/clips.h"

namespace scene::footballer::clips {

// Hips one way, a finger to the sky the other.
anim::Clip sillyDance()
{
    // The mirrored half raises the other arm and takes the hips from 0.16 to -0.16. The stance at
    // 0.25 is the same on either side, so he dips twice in a cycle.
    return alternating({
        {0,
         {{0, 14, 12},
          {-6, -8, -24},
          {-14, 18, 6},
          {-18, 88, 42, 72},
          {10, 6, 148},
          {14, 22, 26, 30},
          {4, 8, -12},
          {0.16f, 0, 0}}},
        {0.25f, {{12}, {10}, {-6}, {40, 110, 34}, {40, 110, 34}, {38, 68, 16, 0, 20}, {38, 68, 16, 0, 20}}},
    });
}

anim::Clip joyfulJump()
{
    const Stance crouch{{24}, {12}, {-22}, {-40, 40, 16}, {-40, 40, 16}, {52, 88, 8}, {52, 88, 8}};
    const Stance stretch{{0}, {-6}, {-12}, {70, 40, 70}, {70, 40, 70}, {2, 6, 4, 50}, {2, 6, 4, 50}, {0, 0.18f, 0}};
    // The large toe angles make up for the bent knees: the left ankle turns by 8 - 98 + 130 = 40
    // degrees.
    const Stance peak{{-8},        {-12}, {-16}, {12, 8, 146}, {12, 8, 146}, {8, 98, 16, 130}, {-12, 84, 16, 130},
                      {0, 1.2f, 0}};
    const Stance landing{{4}, {}, {-4}, {30, 40, 110}, {30, 40, 110}, {16, 24, 7, 25}, {16, 24, 7, 25}, {0, 0.08f, 0}};
    return keyed({{0, crouch}, {0.18f, stretch}, {0.48f, peak}, {0.78f, landing}, {1, crouch}});
}

// A cross-step with the arms thrown open, and a hop between.
anim::Clip hipHop()
{
    return alternating({
        {0,
         {{16, -42, 4},
          {8, 14},
          {-14, 26},
          {-25, 25, 78},
          {20, 25, 84},
          {-26, 34, 8, 45},
          {44, 46, -12},
          {-0.28f, 0, 0.15f}}},
        {0.14f,
         {{-6, -18},
          {6, 6},
          {0, 10},
          {40, 80, 40},
          {50, 80, 40},
          {4, 26, 3, 20},
          {70, 24, 8, -40},
          {-0.14f, 0.12f, 0}}},
        {0.3f,
         {{8, 8}, {12}, {4}, {52, 105, 6, 62}, {62, 105, 6, 62}, {62, 100, 8, 45}, {10, 26, 4, 30}, {0.04f, 0.18f, 0}}},
    });
}

// Running on the spot, pulling the air past him.
anim::Clip shuffle()
{
    return alternating({
        {0, {{14, -8}, {8, 8}, {-6}, {-38, 100, 22}, {-38, 100, 22}, {-30, 12, 4, 38}, {42, 42, 4}}},
        {0.25f, {{0}, {-4}, {-10}, {74, 30, 12}, {74, 30, 12}, {88, 104, 4, 35}, {4, 12, 2, 14}, {0, 0.1f, 0}}},
    });
}

anim::Clip handsOnHead()
{
    constexpr Stance::Arm onHead{142, 88, 36, 48};
    return alternating({
        {0, {{-3, 8}, {-9, 12, 3}, {-16, 10}, onHead, onHead, {4, 8, 7}, {0, 4, 5}}},
        {0.25f, {{4}, {12}, {18}, onHead, onHead, {8, 14, 6}, {8, 14, 6}}},
    });
}

anim::Clip onHisKnees()
{
    constexpr Stance::Leg kneeling{32, 124, 9, 160};
    const Stance slumped{{20}, {26}, {28}, {42, 14, 8}, {42, 14, 8}, kneeling, kneeling};
    const Stance pleading{
        {-4}, {-12}, {-28}, {32, 62, 34, -30}, {32, 62, 34, -30}, {16, 108, 9, 160}, {16, 108, 9, 160}};
    Stance sighing = slumped;
    sighing.chest.lean = 20;
    sighing.head.turn = 16;
    // With the same stance at 0.65 and 0.8 he holds still between them, as equal neighbours give a
    // flat curve.
    return keyed({{0, slumped}, {0.25f, sighing}, {0.45f, slumped}, {0.65f, pleading}, {0.8f, pleading}, {1, slumped}});
}

anim::Clip scuffTheGrass()
{
    // The head turns back by twice the sway because hips and chest each pass theirs on to it: for
    // a sway of 8, 8 + 8 - 16 = 0, so his face stays to the front.
    const auto moping = [](Stance::Leg leg, float sway) {
        return Stance{{10, sway}, {28, sway}, {36, -2 * sway}, {36 - sway, 8, 3}, {36 + sway, 8, 3}, {3, 8, 2}, leg};
    };
    return keyed({{0, moping({3, 8}, -4)},
                  {0.3f, moping({3, 10}, 6)},
                  {0.5f, moping({-14, 52, 3, 70}, 8)},
                  {0.64f, moping({30, 12, 3, 10}, -8)},
                  {0.82f, moping({6, 12}, -6)},
                  {1, moping({3, 8}, -4)}});
}

}
