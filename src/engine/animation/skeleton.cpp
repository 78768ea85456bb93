/*
 * Turns a pose into joints and rotations in the body's space and bends them towards goals. The
 * relative turns in `pose_` are what is kept; `joints_` and `rotations_` are worked out from them
 * by `solve`. `lookAt` and `reach` find a rotation in the body's space and pass it to `orient`,
 * which changes one turn and solves again, so each bend starts from the result of the one before.
 */
#include "engine/animation/skeleton.h"

namespace anim {

namespace {

constexpr float neckYawDegrees = 100, neckPitchDegrees = 50;

// The shortest turn from one direction to another; about `hinge` when they are in line.
Quat turnBetween(Vec3 from, Vec3 to, Vec3 hinge)
{
    // Directions in line have a zero cross product and so give no axis.
    const Vec3 axis = maths::normalized(cross(from, to));
    return maths::aboutAxis(maths::angleBetween(from, to), axis == Vec3{} ? hinge : axis);
}

}

Pose mix(const Pose& from, const Pose& to, float weight)
{
    Pose mixed;
    // Turns are mixed rather than joint positions, so the bones keep their lengths on the way.
    for (int bone = 0; bone < maxBones; ++bone)
        mixed.turns[bone] = maths::slerp(from.turns[bone], to.turns[bone], weight);
    mixed.shift = maths::lerp(from.shift, to.shift, weight);
    return mixed;
}

PosedSkeleton::PosedSkeleton(const Skeleton& skeleton, const Pose& pose) : skeleton_(skeleton), pose_(pose)
{
    solve();
}

void PosedSkeleton::solve()
{
    // One pass is enough because a parent comes before its children. The list may hold no more
    // than `maxBones`, the size of the arrays.
    for (std::size_t i = 0; i < skeleton_.bones.size(); ++i) {
        const auto [parent, joint] = skeleton_.bones[i];
        joints_[i] = parent < 0 ? joint + pose_.shift : place(parent, joint);
        rotations_[i] = parent < 0 ? pose_.turns[i] : rotations_[parent] * pose_.turns[i];
    }
}

Vec3 PosedSkeleton::place(int bone, Vec3 restPoint) const
{
    return joints_[bone] + rotations_[bone] * (restPoint - skeleton_.bones[bone].joint);
}

Mat4 PosedSkeleton::skinMatrix(int bone) const
{
    Mat4 matrix = glm::mat4_cast(rotations_[bone]);
    // The fourth column is where the body's origin lands, so the matrix moves a rest point just as
    // `place` does.
    matrix[3] = Vec4(place(bone, {}), 1);
    return matrix;
}

void PosedSkeleton::orient(int bone, Quat rotation, float weight)
{
    const int parent = skeleton_.bones[bone].parent;
    // `solve` multiplies the parent's rotation on again, so it is taken out here.
    const Quat turn = parent < 0 ? rotation : inverse(rotations_[parent]) * rotation;
    pose_.turns[bone] = maths::slerp(pose_.turns[bone], turn, weight);
    solve();
}

void PosedSkeleton::lookAt(Vec3 point, float weight)
{
    const int head = skeleton_.head;
    const Quat shoulders = rotations_[skeleton_.bones[head].parent];
    const Vec3 angles = maths::toEuler(maths::lookRotation(inverse(shoulders) * (point - joints_[head])));
    const float pitch = maths::clamp(maths::deltaAngle(0, angles.x), -neckPitchDegrees, neckPitchDegrees);
    const float yaw = maths::deltaAngle(0, angles.y);

    // He gives up on what is behind him, or his head would whip from one shoulder to the other.
    const float interest = maths::inverseLerp(180, neckYawDegrees, std::abs(yaw));
    // At a yaw of 140 degrees the head is aimed at 100 with half of `weight`; at 180 nothing is
    // left.
    orient(head, shoulders * maths::fromEuler({pitch, maths::clamp(yaw, -neckYawDegrees, neckYawDegrees), 0}),
           weight * interest);
}

void PosedSkeleton::reach(const Limb& limb, Vec3 point, float weight)
{
    const Vec3 root = joints_[limb.upper];
    const Vec3 goal = maths::lerp(joints_[limb.end], point, weight);
    const float upper = distance(root, joints_[limb.lower]);
    const float lower = distance(joints_[limb.lower], joints_[limb.end]);
    // Within these limits the two bones and the span form a triangle, and the division by `span`
    // below is never by 0. A goal out of reach leaves the limb straight.
    const float span = maths::clamp(distance(root, goal), std::abs(upper - lower) + 0.01f, upper + lower);

    // The middle joint lies where both bones' lengths meet, on the side of the hint.
    const Vec3 along = maths::normalized(goal - root);
    const Vec3 aside = maths::normalized(limb.bendHint - along * dot(limb.bendHint, along));
    // The law of cosines: with bones of 0.3 and 0.4 and a span of 0.5 the middle joint lies 0.18
    // along and 0.24 aside.
    const float alongBy = (span * span + upper * upper - lower * lower) / (2 * span);
    const Vec3 middle = root + along * alongBy + aside * std::sqrt(std::max(upper * upper - alongBy * alongBy, 0.0f));

    const auto aim = [&](int bone, int tip, Vec3 at) {
        orient(bone,
               turnBetween(joints_[tip] - joints_[bone], at - joints_[bone], cross(along, aside)) * rotations_[bone],
               1);
    };
    // The upper bone goes first: turning it moves the lower one, whose aim then reads the new
    // joints.
    aim(limb.upper, limb.lower, middle);
    aim(limb.lower, limb.end, goal);
}

}
