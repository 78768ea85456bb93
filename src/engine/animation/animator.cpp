/*
 * Plays a controller's states over time and turns the current one into skin matrices. `animate`
 * advances the clock once per call: it takes at most one transition, tells the state's behaviour,
 * and moves the playheads. The pose is worked out later, on the first call of `skinMatrices` after
 * a change, and `isPosed_` marks whether the stored matrices still fit. All playback state sits in
 * `moment_`, so it can be replaced through `show` or interpolated with `between`. The controller
 * is shared and constant, while parameter values and behaviours belong to each animator.
 */
#include "engine/animation/animator.h"

#include "engine/animation/controller.h"
#include "engine/core/clocks.h"
#include "engine/core/objects/object.h"

#include <algorithm>

namespace anim {

namespace {

/// The share of the way to its parameters that a blend covers in a second, were it not to slow down.
constexpr float blendRate = 9;

// A sample's weight falls to nothing on the way to whichever other sample the blend is nearest to reaching.
float weightOf(const Motion& motion, const Motion::Sample& sample, Vec2 blend)
{
    // With samples at 0 and 1 on one axis and the blend at 0.25, the first weighs 0.75 and the
    // second 0.25. Samples must lie at distinct points, because the squared distance between them
    // is the divisor.
    float weight = 1;
    for (const Motion::Sample& other : motion.samples) {
        const Vec2 way = other.at - sample.at;
        if (&other != &sample)
            weight = std::min(weight, 1 - dot(blend - sample.at, way) / dot(way, way));
    }
    return std::max(weight, 0.0f);
}

/// Calls `take(sample, share)` for each sample that counts, with its share of the weight so far.
template <class Take>
void blendSamples(const Motion& motion, Vec2 blend, Take take)
{
    // Shares are relative to the running total, so mixing in turn gives the normalised result.
    // Weights of 0.25 and 0.75 give shares of 1 and 0.75, and the second mix leaves a quarter of
    // the first sample.
    float total = 0;
    for (const Motion::Sample& sample : motion.samples) {
        if (const float weight = weightOf(motion, sample, blend); weight > 0) {
            total += weight;
            take(sample, weight / total);
        }
    }
}

Pose poseAt(const Controller& controller, const Playhead& playhead)
{
    const State& state = controller.states.at(playhead.state);
    const float time = playhead.normalizedTime;
    // Normalised time keeps counting across passes: 2.25 is a quarter into the third pass of a
    // loop, but the last frame of a state that does not loop.
    const float phase = state.loops ? maths::repeat(time, 1) : maths::clamp01(time);

    Pose pose;
    blendSamples(state.motion, playhead.blend, [&](const Motion::Sample& sample, float share) {
        // The first sample that counts has a share of 1 and replaces the empty pose, which must
        // not be mixed in.
        pose = share >= 1 ? sample.clip(phase) : mix(pose, sample.clip(phase), share);
    });
    return pose;
}

// Goals are given in world space and the skeleton works in the body's space, hence the
// conversions.
void applyHandGoal(PosedSkeleton& posed, const Limb& arm, const Goal& goal, const Object& body)
{
    if (goal.positionWeight > 0)
        posed.reach(arm, body.toLocal(goal.position), goal.positionWeight);
    if (goal.rotationWeight > 0)
        posed.orient(arm.end, inverse(body.rotation()) * goal.rotation, goal.rotationWeight);
}

}

Moment between(const Moment& earlier, const Moment& later, float weight)
{
    // A change of state or a step back in time is a jump, not a movement, so nothing is
    // interpolated across it and the earlier moment holds.
    if (earlier.current.state != later.current.state || earlier.current.normalizedTime > later.current.normalizedTime)
        return earlier;

    const auto mixed = [weight](const Playhead& from, const Playhead& to) {
        return Playhead{from.state, maths::lerp(from.normalizedTime, to.normalizedTime, weight),
                        maths::lerp(from.blend, to.blend, weight)};
    };
    return {mixed(earlier.current, later.current), mixed(earlier.fadingOut, later.fadingOut),
            maths::lerp(earlier.fadeLeft, later.fadeLeft, weight)};
}

Animator::Animator(std::shared_ptr<const Controller> controller) : controller_(std::move(controller))
{
    bindStates();
}

// The copy shares the controller but gets behaviours of its own and starts from the beginning,
// with initial parameter values instead of the original's.
Animator::Animator(const Animator& original)
    : Component(original), speed(original.speed), controller_(original.controller_)
{
    bindStates();
}

// Appends to both vectors, so it may run just once per animator. Afterwards a state's index is
// valid in `controller_->states`, `stateIds_` and `behaviours_` alike.
void Animator::bindStates()
{
    for (const State& state : controller_->states) {
        stateIds_.push_back(idOf(state.name));
        behaviours_.push_back(state.makeBehaviour ? state.makeBehaviour() : nullptr);
    }
    rewind();
}

// Sends no `onExit`; the behaviour of the starting state gets `onEnter` at the next advance that
// has time to pass.
void Animator::rewind()
{
    values_.clear();
    // Values stand in the order of the controller's parameters, which lets `parameterIndex` serve
    // both lists.
    for (const Parameter& parameter : controller_->parameters)
        values_.push_back(parameter.initial);
    moment_ = {};
    hasEntered_ = isPosed_ = false;
}

int Animator::parameterIndex(Id parameter) const
{
    const auto& all = controller_->parameters;
    const auto found = std::ranges::find(all, parameter, &Parameter::id);
    return found == all.end() ? -1 : static_cast<int>(found - all.begin());
}

void Animator::setFloat(Id parameter, float value)
{
    if (const int index = parameterIndex(parameter); index >= 0)
        values_[index] = value;
}

// An unknown parameter reads as 0, just as setting one is ignored.
float Animator::getFloat(Id parameter) const
{
    const int index = parameterIndex(parameter);
    return index < 0 ? 0 : values_[index];
}

void Animator::resetParameters()
{
    for (const Parameter& parameter : controller_->parameters) {
        // Triggers are skipped, so one that is set and not yet used survives the reset.
        if (parameter.type != Parameter::Type::Trigger)
            setFloat(parameter.id, parameter.initial);
    }
}

StateInfo Animator::currentState() const
{
    return {stateIds_[moment_.current.state], moment_.current.normalizedTime};
}

void Animator::play(Id state, float normalizedTime)
{
    const auto found = std::ranges::find(stateIds_, state);
    if (found == stateIds_.end())
        return;

    // A direct call cuts to the new state without a fade. `takeTransition` therefore starts its
    // fade after calling this.
    moment_.fadeLeft = 0;
    switchTo(static_cast<int>(found - stateIds_.begin()), normalizedTime);
}

void Animator::show(const Moment& moment)
{
    moment_ = moment;
    // Keeps the next `animate` from moving the shown moment on. It lasts for one call, so a replay
    // has to show a moment each frame.
    isHeld_ = true;
    isPosed_ = false;
}

void Animator::switchTo(int state, float normalizedTime)
{
    if (state != moment_.current.state) {
        // A state that was never entered is not told of an exit. Switching to the state already
        // playing restarts its time without either call.
        if (const auto& behaviour = behaviours_[moment_.current.state]; behaviour && hasEntered_)
            behaviour->onExit(*this, currentState());
        hasEntered_ = false;
    }
    moment_.current = {state, normalizedTime, blendOf(state)};
    isPosed_ = false;
}

Vec2 Animator::blendOf(int state) const
{
    const Motion& motion = controller_->states[state].motion;
    return motion.samples.size() > 1 ? Vec2{getFloat(motion.parameterX), getFloat(motion.parameterY)} : Vec2{};
}

void Animator::takeTransition()
{
    const auto holds = [this](const Condition& condition) {
        const float value = getFloat(condition.parameter);
        switch (condition.test) {
        case Condition::Test::Above: return value > condition.threshold;
        case Condition::Test::Below: return value < condition.threshold;
        // Other tests treat the parameter as a flag, where anything but 0 is true.
        default: return value != 0;
        }
    };

    for (const Transition& transition : controller_->states[moment_.current.state].transitions) {
        // The first match in list order wins. Without conditions the exit time alone decides, and
        // at 0.9 the transition waits for nine tenths of the first pass.
        if (moment_.current.normalizedTime < transition.exitTime || !std::ranges::all_of(transition.conditions, holds))
            continue;

        // Only the transition that is taken uses up its triggers; those of rejected ones stay set.
        for (const Condition& condition : transition.conditions) {
            const int index = parameterIndex(condition.parameter);
            if (index >= 0 && controller_->parameters[index].type == Parameter::Type::Trigger)
                values_[index] = 0;
        }
        // Has to be stored before `play`, which overwrites the current playhead.
        moment_.fadingOut = moment_.current;
        play(transition.to);
        fadeSeconds_ = transition.fadeSeconds;
        moment_.fadeLeft = 1;
        return;
    }
}

void Animator::moveOn(Playhead& playhead, float seconds) const
{
    // The state that is fading out keeps its last blend, while the current one follows the
    // parameters.
    if (&playhead == &moment_.current)
        playhead.blend = maths::lerp(playhead.blend, blendOf(playhead.state), blendRate * seconds);

    // The length is a blend of the samples' lengths: equal weights of a 1 and a 2 second clip give
    // 1.5 seconds, so 0.3 seconds move the time on by 0.2. A motion without samples counts as 1
    // second long.
    float length = 1;
    blendSamples(
        controller_->states[playhead.state].motion, playhead.blend,
        [&](const Motion::Sample& sample, float share) { length = maths::lerp(length, sample.seconds, share); });
    playhead.normalizedTime += seconds / length;
}

void Animator::advance(float seconds)
{
    // Cleared even when no time passes, so that goals which have changed still reach the pose.
    isPosed_ = false;
    seconds *= speed;
    if (seconds <= 0)
        return;

    takeTransition();
    // Fetched after the transition, so that the calls below go to the new state's behaviour.
    StateBehaviour* behaviour = behaviours_[moment_.current.state].get();
    if (!std::exchange(hasEntered_, true) && behaviour)
        behaviour->onEnter(*this, currentState());

    moveOn(moment_.current, seconds);
    if (moment_.fadeLeft > 0) {
        moveOn(moment_.fadingOut, seconds);
        // `fadeLeft` runs from 1 to 0 in `fadeSeconds_`; a duration of 0 ends the fade at once
        // instead of dividing by it.
        moment_.fadeLeft = fadeSeconds_ > 0 ? std::max(moment_.fadeLeft - seconds / fadeSeconds_, 0.0f) : 0;
    }
    if (behaviour)
        behaviour->onUpdate(*this, currentState());
}

void Animator::animate()
{
    advance(std::exchange(isHeld_, false) ? 0 : clocks::frameTime());
}

void Animator::pose()
{
    Pose pose = poseAt(*controller_, moment_.current);
    // `fadeLeft` is the weight of the old state, so the new one takes over as it falls.
    if (moment_.fadeLeft > 0)
        pose = mix(pose, poseAt(*controller_, moment_.fadingOut), moment_.fadeLeft);

    Goals goals;
    if (GoalSource* source = object().tryGet<GoalSource>())
        source->setGoals(goals);

    const Skeleton& skeleton = controller_->skeleton;
    PosedSkeleton posed(skeleton, pose);
    if (goals.lookAt.positionWeight > 0)
        posed.lookAt(object().toLocal(goals.lookAt.position), goals.lookAt.positionWeight);
    applyHandGoal(posed, skeleton.leftArm, goals.leftHand, object());
    applyHandGoal(posed, skeleton.rightArm, goals.rightHand, object());

    skin_.resize(skeleton.bones.size());
    for (std::size_t bone = 0; bone < skin_.size(); ++bone)
        skin_[bone] = posed.skinMatrix(static_cast<int>(bone));
}

std::span<const Mat4> Animator::skinMatrices()
{
    // Marked as posed before the work starts. The returned span views `skin_`, whose contents the
    // next pose overwrites.
    if (!std::exchange(isPosed_, true))
        pose();
    return skin_;
}

}
