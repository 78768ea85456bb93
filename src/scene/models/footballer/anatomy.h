#pragma once

#include "engine/animation/skeleton.h"

/// The footballer's body, in the space of his "Mesh" object: he faces +z, and his right is +x.
namespace scene::footballer {

enum Bone {
    Hips,
    Chest,
    Head,
    LeftArm,
    LeftForearm,
    LeftHand,
    RightArm,
    RightForearm,
    RightHand,
    LeftThigh,
    LeftShin,
    LeftFoot,
    RightThigh,
    RightShin,
    RightFoot,
};

// Heights at rest, with the arms hanging.
inline constexpr float soleY = -1.5f, ankleY = -1.33f, kneeY = -0.9f, hipY = -0.44f, waistY = -0.18f;
inline constexpr float wristY = -0.46f, elbowY = -0.1f, shoulderY = 0.27f, neckY = 0.42f;
// How far each leg and arm is from the middle.
inline constexpr float legX = 0.2f, armX = 0.47f;

const anim::Skeleton& skeleton();

}
