#pragma once

#include "engine/core/maths.h"
#include "engine/core/objects/component.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

/// Skeletal animation: a state machine whose time always runs, and bones that are posed only when drawn.
namespace anim {

class Animator;
struct Controller;

/// Stands for the name of a state or a parameter; 0 for none.
using Id = std::uint32_t;

constexpr Id idOf(std::string_view name)
{
    Id hash = 2166136261u;
    for (const char letter : name)
        hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    return hash;
}

/// A snapshot of the state being played.
struct StateInfo {
    Id id = 0;
    float normalizedTime = 0; ///< 1 for each pass through the state's motion; it keeps growing.

    bool isNamed(std::string_view name) const { return id == idOf(name); }
};

/// A place in one state's motion.
struct Playhead {
    int state = 0;
    float normalizedTime = 0;
    Vec2 blend; ///< Follows the motion's parameters, a little late so that a jump in them does not show.
};

/// All that is needed to show a pose again.
struct Moment {
    Playhead current, fadingOut;
    float fadeLeft = 0; ///< The share that `fadingOut` still has in the pose.
};

/// Between two moments that follow each other; across a change of state it is the earlier one.
Moment between(const Moment& earlier, const Moment& later, float weight);

/// Code attached to a state; each animator has its own.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    virtual void onEnter(Animator&, StateInfo) {}
    virtual void onUpdate(Animator&, StateInfo) {}
    virtual void onExit(Animator&, StateInfo) {}
};

/// Where a part of the body should be, in the world. A weight of 0 leaves it to the motion.
struct Goal {
    Vec3 position;
    Quat rotation = maths::noRotation;
    float positionWeight = 0, rotationWeight = 0;
};

/// Where the head looks and the hands reach, on top of the pose.
struct Goals {
    Goal lookAt, leftHand, rightHand;
};

/// Implemented by a component beside an `Animator` that steers head and hands. It is asked just before each posing.
class GoalSource {
public:
    virtual void setGoals(Goals& goals) = 0;

protected:
    ~GoalSource() = default;
};

/// Plays a controller on the body that its object carries.
class Animator : public Component {
public:
    /// A factor on time; at 0 the animator is frozen and takes no transition.
    float speed = 1;

    explicit Animator(std::shared_ptr<const Controller> controller);
    Animator(const Animator& original);

    /// Parameters that the controller does not have are ignored, and read as 0.
    void setFloat(Id parameter, float value);
    void setInteger(Id parameter, int value) { setFloat(parameter, static_cast<float>(value)); }
    void setBool(Id parameter, bool value) { setFloat(parameter, value ? 1 : 0); }
    /// A trigger stays set until a transition uses it.
    void setTrigger(Id parameter) { setFloat(parameter, 1); }
    float getFloat(Id parameter) const;
    bool getBool(Id parameter) const { return getFloat(parameter) != 0; }
    /// Gives every parameter but the triggers its initial value.
    void resetParameters();

    /// During a fade, the state that is being faded to.
    StateInfo currentState() const;
    /// Cuts to a state without a fade. An unknown one is ignored.
    void play(Id state, float normalizedTime = 0);
    /// Moves on by `seconds` times `speed`. With 0 the next drawing shows the state as it stands.
    void advance(float seconds);

    const Moment& moment() const { return moment_; }
    /// Shows a moment of this controller in this frame, in place of moving on.
    void show(const Moment& moment);
    /// Goes back to how it began: the first state, and no trigger set.
    void rewind();

    /// For each bone, from the rest pose to the present one, in the object's space. Posed once for each advance.
    std::span<const Mat4> skinMatrices();

    void animate() override;

private:
    int parameterIndex(Id parameter) const;
    void bindStates();
    void takeTransition();
    void switchTo(int state, float normalizedTime);
    void moveOn(Playhead& playhead, float seconds) const;
    Vec2 blendOf(int state) const;
    void pose();

    std::shared_ptr<const Controller> controller_;
    std::vector<float> values_;
    std::vector<Id> stateIds_;
    std::vector<std::unique_ptr<StateBehaviour>> behaviours_;
    Moment moment_;
    float fadeSeconds_ = 0;
    bool hasEntered_ = false;
    bool isHeld_ = false;
    std::vector<Mat4> skin_;
    bool isPosed_ = false;
};

}
