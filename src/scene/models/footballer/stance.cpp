/*
 * Turns stances into skeleton poses and keyed stances into clips. alternating() completes a half
 * cycle and passes it to keyed(), whose clip treats a stance as a row of floats, runs a curve
 * through each of them with Track, and gives the result to poseOf(). Blending therefore happens on
 * the coach's angles, and the body is set on the grass afresh at every phase, between keys as well
 * as on them.
 */
#include "scene/models/footballer/stance.h"

#include "scene/models/footballer/anatomy.h"

#include <algorithm>
#include <bit>

namespace scene::footballer {

namespace {

using Numbers = std::array<float, sizeof(Stance) / sizeof(float)>;

/// A ball of the body that can rest on the grass.
struct Support {
    Bone bone;
    // Measured on the body standing straight, in the same space as the joints of skeleton().
    Vec3 centre;
    float radius;
};

// Two balls to a foot, toe and heel, each reaching down exactly to soleY, then the knees and the
// seat. Other parts, such as hands and head, have no say in how high poseOf() puts him.
constexpr Support supports[] = {
    {LeftFoot, {-legX, soleY + 0.05f, 0.3f}, 0.05f},
    {RightFoot, {legX, soleY + 0.05f, 0.3f}, 0.05f},
    {LeftFoot, {-legX, soleY + 0.08f, -0.08f}, 0.08f},
    {RightFoot, {legX, soleY + 0.08f, -0.08f}, 0.08f},
    {LeftShin, {-legX, kneeY, 0}, 0.15f},
    {RightShin, {legX, kneeY, 0}, 0.15f},
    {Hips, {0, hipY, 0}, 0.3f},
};

Quat turnOf(const Stance::Trunk& trunk)
{
    return maths::fromEuler({trunk.lean, trunk.turn, trunk.tilt});
}

// `side` is -1 for his left and 1 for his right.
void poseArm(anim::Pose& pose, Bone upper, const Stance::Arm& arm, float side)
{
    // Limbs hang down, so swinging one forwards is a turn opposite to the trunk's forward lean,
    // hence the minus. The turn about the upright rolls the hanging arm along its own length,
    // which moves the bent forearm but not the elbow. The forearm must follow its upper arm in
    // Bone, as `upper + 1` shows.
    pose.turns[upper] =
        maths::fromEuler({-arm.swing, 0, side * arm.spread}) * maths::aboutAxis(-side * arm.inward, maths::up);
    pose.turns[upper + 1] = maths::aboutAxis(-arm.elbow, maths::right);
}

void poseLeg(anim::Pose& pose, Bone thigh, const Stance::Leg& leg, const Stance::Trunk& hips, float side)
{
    // The thigh inherits the lean of the hips, so it is taken off here to keep the swing measured
    // from the upright. With a lean of 20 and a swing of 32 the joint turns by -52.
    pose.turns[thigh] = maths::fromEuler({-leg.swing - hips.lean, 0, side * leg.spread}) *
                        maths::aboutAxis(side * leg.splay, maths::up);
    pose.turns[thigh + 1] = maths::aboutAxis(leg.knee, maths::right);
    // Cancels the slope of the shin, so that `toe` counts from level ground, within what an ankle
    // can bend. A kneeling leg of swing 32, knee 124 and toe 160 asks for 68 and gets 65.
    const float ankle = maths::clamp(leg.swing - leg.knee + leg.toe, -35.0f, 65.0f);
    pose.turns[thigh + 2] = maths::aboutAxis(ankle, maths::right);
}

anim::Pose poseOf(const Stance& stance)
{
    anim::Pose pose;
    pose.turns[Hips] = turnOf(stance.hips);
    pose.turns[Chest] = turnOf(stance.chest);
    pose.turns[Head] = turnOf(stance.head);
    poseArm(pose, LeftArm, stance.leftArm, -1);
    poseArm(pose, RightArm, stance.rightArm, 1);
    poseLeg(pose, LeftThigh, stance.leftLeg, stance.hips, -1);
    poseLeg(pose, RightThigh, stance.rightLeg, stance.hips, 1);

    // The turns must all be set by now, since the height of the supports depends on them.
    const anim::PosedSkeleton posed(skeleton(), pose);
    float lowest = 0;
    for (const Support& support : supports)
        lowest = std::min(lowest, posed.place(support.bone, support.centre).y - support.radius);
    // If bending the legs leaves the lowest ball 0.2 above soleY, the body comes down by 0.2. The
    // stance's own shift is added to that, so a y of 1.2 is clear height above the grass.
    pose.shift = {stance.shift.x, stance.shift.y + soleY - lowest, stance.shift.z};
    return pose;
}

/// One number of a stance at each key.
struct Track {
    // Held by reference, as a Track lives only for one evaluation inside the clip that owns both
    // lists.
    const std::vector<float>& phases;
    const std::vector<Numbers>& keys;
    std::size_t number;
    bool loops;

    float value(std::size_t key) const { return keys[key][number]; }
    // Phases must rise strictly from key to key, or this divides by zero.
    float slopeAfter(std::size_t key) const { return (value(key + 1) - value(key)) / (phases[key + 1] - phases[key]); }

    // Level wherever the movement turns round, so that no joint swings past its key.
    float slope(std::size_t key) const
    {
        const std::size_t last = keys.size() - 1;
        if (!loops && (key == 0 || key == last))
            return 0;
        // In a loop the first and last keys are the same moment, so each looks across the seam and
        // both get the same slope.
        const float before = slopeAfter(key == 0 ? last - 1 : key - 1);
        const float after = slopeAfter(key == last ? 0 : key);
        // The harmonic mean stays near the gentler side: slopes of 2 and 6 give 3.
        return before * after > 0 ? 2 * before * after / (before + after) : 0;
    }

    float at(std::size_t key, float phase) const
    {
        const float span = phases[key + 1] - phases[key];
        const float t = (phase - phases[key]) / span;
        // A cubic that meets both keys exactly, with the chosen slope at each. The second term
        // vanishes at t = 0 and t = 1.
        return maths::lerp(value(key), value(key + 1), t * t * (3 - 2 * t)) +
               span * t * (1 - t) * (slope(key) * (1 - t) - slope(key + 1) * t);
    }
};

}

const anim::Skeleton& skeleton()
{
    // The order must be that of Bone, because parents and the turns of a pose are both looked up
    // by it.
    static const anim::Skeleton bones{
        .bones = {{-1, {0, hipY, 0}},
                  {Hips, {0, waistY, 0}},
                  {Chest, {0, neckY, 0}},
                  {Chest, {-armX, shoulderY, 0}},
                  {LeftArm, {-armX, elbowY, 0}},
                  {LeftForearm, {-armX, wristY, 0}},
                  {Chest, {armX, shoulderY, 0}},
                  {RightArm, {armX, elbowY, 0}},
                  {RightForearm, {armX, wristY, 0}},
                  {Hips, {-legX, hipY, 0}},
                  {LeftThigh, {-legX, kneeY, 0}},
                  {LeftShin, {-legX, ankleY, 0}},
                  {Hips, {legX, hipY, 0}},
                  {RightThigh, {legX, kneeY, 0}},
                  {RightShin, {legX, ankleY, 0}}},
        .head = Head,
        .leftArm = {LeftArm, LeftForearm, LeftHand, {-1, -0.5f, 0}},
        .rightArm = {RightArm, RightForearm, RightHand, {1, -0.5f, 0}},
    };
    return bones;
}

Stance mirrored(Stance stance)
{
    for (Stance::Trunk* trunk : {&stance.hips, &stance.chest, &stance.head})
        *trunk = {trunk->lean, -trunk->turn, -trunk->tilt};
    // Limbs are swapped without a change of sign, since their angles mean the same on either side.
    std::swap(stance.leftArm, stance.rightArm);
    std::swap(stance.leftLeg, stance.rightLeg);
    stance.shift.x = -stance.shift.x;
    return stance;
}

anim::Clip keyed(std::vector<Key> keys)
{
    std::vector<float> phases;
    std::vector<Numbers> numbers;
    for (const Key& key : keys) {
        phases.push_back(key.phase);
        // Works only while a Stance holds nothing but floats, 30 of them at present.
        numbers.push_back(std::bit_cast<Numbers>(key.stance));
    }

    return [phases, numbers, loops = numbers.front() == numbers.back()](float phase) {
        // Leaving out the first and last keys keeps the result between two real keys: phase 1
        // falls at the end of the last span instead of beyond it.
        const auto next = std::upper_bound(phases.begin() + 1, phases.end() - 1, phase);
        Numbers now;
        for (std::size_t number = 0; number < now.size(); ++number)
            now[number] = Track{phases, numbers, number, loops}.at(next - phases.begin() - 1, phase);
        return poseOf(std::bit_cast<Stance>(now));
    };
}

anim::Clip alternating(std::vector<Key> firstHalf)
{
    std::vector<Key> keys = firstHalf;
    for (const Key& key : firstHalf)
        keys.push_back({key.phase + 0.5f, mirrored(key.stance)});
    // An exact copy of the first stance, by which keyed() recognises a loop. Keys at 0 and 0.25
    // become 0, 0.25, 0.5, 0.75 and 1.
    keys.push_back({1, firstHalf.front().stance});
    return keyed(std::move(keys));
}

}
