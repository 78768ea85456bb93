#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"

#include <functional>
#include <string>

namespace anim {

/// A movement: the pose at each phase from 0 to 1.
using Clip = std::function<Pose(float phase)>;

/// What a state shows: one clip, or several blended by one or two float parameters.
struct Motion {
    struct Sample {
        Clip clip;
        float seconds;
        Vec2 at; ///< The parameters' values at which this clip alone is seen.
    };

    std::vector<Sample> samples;
    Id parameterX = 0, parameterY = 0;

    static Motion single(Clip clip, float seconds) { return {{{std::move(clip), seconds, {}}}}; }
};

/// A test of one parameter.
struct Condition {
    enum class Test { IsSet, Above, Below };

    Id parameter;
    Test test = Test::IsSet; ///< A trigger that lets a transition pass is used up.
    float threshold = 0;
};

/// A way out of a state, taken when all its conditions hold and the state's normalised time has reached `exitTime`.
struct Transition {
    Id to;
    std::vector<Condition> conditions;
    float fadeSeconds = 0.1f;
    float exitTime = 0;
};

struct State {
    std::string name;
    Motion motion;
    bool loops = false;
    std::vector<Transition> transitions; ///< The first that applies is taken.
    /// Makes the behaviour of this state for one animator; may be empty.
    std::function<std::unique_ptr<StateBehaviour>()> makeBehaviour;
};

/// A value that the game sets, and that conditions and blends read.
struct Parameter {
    enum class Type { Float, Integer, Bool, Trigger };

    Id id;
    Type type = Type::Float;
    float initial = 0;
};

/// A state machine for one kind of body, shared by all its animators. It begins in its first state.
struct Controller {
    Skeleton skeleton;
    std::vector<Parameter> parameters;
    std::vector<State> states;
};

}
