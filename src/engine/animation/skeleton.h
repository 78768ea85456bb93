#pragma once

#include "engine/core/maths.h"

#include <array>
#include <vector>

namespace anim {

inline constexpr int maxBones = 24;

/// A bone in the rest pose, in which every bone's axes are the body's.
struct Bone {
    int parent = -1; ///< Comes earlier in the list; -1 for the root.
    Vec3 joint;      ///< The point it turns about, in the body's space.
};

/// Three bones in a row that can reach for a point.
struct Limb {
    int upper = -1, lower = -1, end = -1;
    Vec3 bendHint; ///< The way the middle joint points, in the body's space.
};

struct Skeleton {
    std::vector<Bone> bones;
    int head = -1; ///< The bone that turns its +z towards the look-at goal.
    Limb leftArm, rightArm;
};

/// Each bone's turn from rest, relative to its parent, and the root's shift.
struct Pose {
    std::array<Quat, maxBones> turns;
    Vec3 shift;

    Pose() { turns.fill(maths::noRotation); }
};

/// Between two poses; the weight is clamped.
Pose mix(const Pose& from, const Pose& to, float weight);

/// A pose worked out in the body's space, where goals can bend it further.
class PosedSkeleton {
public:
    PosedSkeleton(const Skeleton& skeleton, const Pose& pose);

    Vec3 joint(int bone) const { return joints_[bone]; }
    /// Where a point of the rest pose that moves with that bone is now.
    Vec3 place(int bone, Vec3 restPoint) const;
    /// The same as a matrix.
    Mat4 skinMatrix(int bone) const;

    /// Turns the head towards a point, as far as a neck allows.
    void lookAt(Vec3 point, float weight);
    /// Bends a limb so that its end comes as near to a point as it can.
    void reach(const Limb& limb, Vec3 point, float weight);
    /// Turns a bone towards a rotation in the body's space.
    void orient(int bone, Quat rotation, float weight);

private:
    void solve();

    const Skeleton& skeleton_;
    Pose pose_;
    std::array<Vec3, maxBones> joints_;
    std::array<Quat, maxBones> rotations_;
};

}
