#pragma once

#include "engine/animation/controller.h"

namespace scene::footballer {

/// A pose in the words of a coach. Angles are degrees from standing straight, and mean the same on either side.
struct Stance {
    struct Trunk {
        float lean = 0; ///< Forwards.
        float turn = 0; ///< To his right.
        float tilt = 0; ///< To his left.
    };
    struct Arm {
        float swing = 0;  ///< Forwards and up.
        float elbow = 15; ///< Bent.
        float spread = 8; ///< Away from the body.
        float inward = 0; ///< The bent forearm turned towards his middle.
    };
    struct Leg {
        float swing = 0; ///< Forwards, from the upright however the hips lean.
        float knee = 0;
        float spread = 3;
        float toe = 0;   ///< Pointed down, from level.
        float splay = 6; ///< Turned out.
    };

    struct Shift {
        float x = 0, y = 0, z = 0;
    };

    Trunk hips, chest, head;
    Arm leftArm, rightArm;
    Leg leftLeg, rightLeg;
    /// Whatever is lowest touches the grass, and then the body is moved by this.
    Shift shift;
};

/// Left for right.
Stance mirrored(Stance stance);

/// A stance at one moment of a movement.
struct Key {
    float phase;
    Stance stance;
};

/// A smooth movement through keys, which run from phase 0 to 1. If the last equals the first it loops smoothly.
anim::Clip keyed(std::vector<Key> keys);
/// A loop whose second half mirrors its first, for which the keys run from phase 0 to below 0.5.
anim::Clip alternating(std::vector<Key> firstHalf);

}
