/*
 * Assembles the animator's controller: its parameters, its states with their clips, and the
 * transitions between them. makeState() gives each state the common interruptions before its own
 * exits, and once(), grounded() and emotion() add the three usual ways of ending. Transitions find
 * their target by the id of its name, so a state's name and the text given to idOf must stay the
 * same. The finished controller is built once and shared.
 */
#include "scene/models/footballer/states.h"

#include "presentation/footballer/rig.h"
#include "scene/models/footballer/anatomy.h"
#include "scene/models/footballer/clips.h"

namespace scene::footballer {

namespace {

using anim::Condition;
using anim::idOf;
using anim::Motion;
using anim::State;
using anim::Transition;
using Rig = Player_Rig_script;

constexpr Condition moving{Rig::Speed, Condition::Test::Above, 0.05f};
constexpr Condition standing{Rig::Speed, Condition::Test::Below, 0.05f};

Condition isClear(anim::Id flag)
{
    // A flag is tested as a number, with less than a half meaning not set.
    return {flag, Condition::Test::Below, 0.5f};
}

/// Something he does at a trigger, with one state from a stand and one on the run.
struct Action {
    std::string_view name;
    anim::Id trigger;
    // Takes the stance to start from, so that one function serves both the standing and the
    // running state.
    anim::Clip (*clip)(const Stance& rest);
    float seconds;
};

constexpr Action actions[] = {
    {"TackleDive", Rig::OnTackle_Dive, clips::slide, 1.3f},
    {"Kick", Rig::OnKick, clips::kick, 0.62f},
    {"KickLow", Rig::OnKick_Low, clips::lowKick, 0.5f},
    {"Tackle", Rig::OnTackle, clips::tackle, 0.5f},
    {"Skill", Rig::OnSkill, clips::skip, 0.55f},
};

std::string nameOf(const Action& action, bool isRunning)
{
    // Used both to name the states and to aim the transitions at them, for example "Kick_Jog" and
    // "Kick_Idle".
    return fmt::format("{}_{}", action.name, isRunning ? "Jog" : "Idle");
}

// An action cuts into whatever he is doing, so that no trigger waits for later.
std::vector<Transition> interruptions()
{
    std::vector<Transition> all;
    for (const Action& action : actions) {
        // The running version goes first, because the standing one asks for nothing but the
        // trigger and would match on the run too.
        all.push_back({idOf(nameOf(action, true)), {{action.trigger}, moving}, 0.05f});
        all.push_back({idOf(nameOf(action, false)), {{action.trigger}}, 0.05f});
    }
    all.push_back({idOf("Throw"), {{Rig::OnThrow}}, 0});
    return all;
}

State makeState(std::string name, Motion motion, bool loops, const std::vector<Transition>& exits)
{
    State state{std::move(name), std::move(motion), loops, interruptions()};
    // Diving is a flag that stays set, unlike a trigger, so a dive that listed itself would keep
    // starting again. The name is read from the state because the parameter has been moved from.
    if (state.name != "Dive")
        state.transitions.push_back({idOf("Dive"), {{Rig::Diving}}, 0.05f});
    state.transitions.insert(state.transitions.end(), exits.begin(), exits.end());
    return state;
}

State idle()
{
    constexpr float seconds = 3.2f;
    // The variants share one length, so their phases keep step whatever the mixture.
    const Motion variants{{{clips::standAtEase(), seconds, {0, 0}},
                           {clips::standReady(), seconds, {0.5f, 0}},
                           {clips::standHandsOnHips(), seconds, {1, 0}}},
                          Rig::IdleVariant};
    State state = makeState("Idle", variants, true, {{idOf("Jog"), {moving}, 0.15f}});
    state.makeBehaviour = [] { return std::make_unique<Player_Rig_Idle_Behaviour>(); };
    return state;
}

State jog()
{
    // Each gait sits at the sideways and forward speed it suits, and harder runs take less time
    // for their two strides. The walk is at 0.1 rather than 0, as standing still belongs to Idle.
    const Motion gaits{{{clips::walk(), 1, {0, 0.1f}},
                        {clips::run(0), 0.68f, {0, 0.55f}},
                        {clips::run(0.65f), 0.56f, {0, 1.25f}},
                        {clips::run(1), 0.44f, {0, 2}},
                        {clips::backpedal(), 0.48f, {0, -0.6f}},
                        {clips::sidestep(-1), 0.72f, {-0.6f, 0}},
                        {clips::sidestep(1), 0.72f, {0.6f, 0}}},
                       Rig::VelX,
                       Rig::VelY};
    return makeState("Jog", gaits, true, {{idOf("Idle"), {standing}, 0.2f}});
}

State once(std::string name, anim::Clip clip, float seconds)
{
    // The last number of an exit is how much of the clip must have played. A kick of 0.62 seconds
    // can give way to running after about 0.43, and otherwise ends in Idle after about 0.56. Jog
    // comes first because Idle has no condition.
    return makeState(std::move(name), Motion::single(std::move(clip), seconds), false,
                     {{idOf("Jog"), {moving}, 0.15f, 0.7f}, {idOf("Idle"), {}, 0.2f, 0.9f}});
}

// He stays down until the rules let him get up.
State grounded(std::string name, anim::Clip clip, float seconds, anim::Id flag)
{
    // The clip does not loop, and both exits need the flag to be clear. The wait of 0.2 of the
    // clip keeps him from getting up at once if the flag is not yet set when the state begins.
    return makeState(
        std::move(name), Motion::single(std::move(clip), seconds), false,
        {{idOf("Jog"), {isClear(flag), moving}, 0.25f, 0.2f}, {idOf("Idle"), {isClear(flag)}, 0.3f, 0.2f}});
}

// It lasts until he has to move, or has had enough.
State emotion(std::string name, anim::Clip clip, float seconds)
{
    constexpr float longest = 12;
    // The limit is turned from seconds into plays of the clip: at 1.1 seconds a play, 12 seconds
    // are about 10.9 plays. It may therefore end in the middle of one.
    return makeState(std::move(name), Motion::single(std::move(clip), seconds), true,
                     {{idOf("Jog"), {moving}, 0.25f}, {idOf("Idle"), {}, 0.4f, longest / seconds}});
}

anim::Controller makeController()
{
    using Type = anim::Parameter::Type;
    anim::Controller made{skeleton()};
    // The triggers of the actions are added below, each along with its states. Throwing is not in
    // that table, so its trigger is listed here.
    made.parameters = {{Rig::Speed},
                       {Rig::VelX},
                       {Rig::VelY},
                       {Rig::IdleVariant},
                       {Rig::Sliding, Type::Bool},
                       {Rig::Diving, Type::Bool},
                       {Rig::OnThrow, Type::Trigger}};
    // No transition leads into an emotion; these states only have ways out.
    made.states = {idle(),
                   jog(),
                   once("Throw", clips::throwIn(), 0.6f),
                   grounded("Dive", clips::dive(), 0.6f, Rig::Diving),
                   emotion("Silly Dancing", clips::sillyDance(), 1.1f),
                   emotion("Joyful Jump", clips::joyfulJump(), 0.95f),
                   emotion("Bboy Hip Hop Move", clips::hipHop(), 1.4f),
                   emotion("Shuffling", clips::shuffle(), 0.8f),
                   emotion("Defeat 2", clips::handsOnHead(), 4),
                   emotion("Defeated", clips::onHisKnees(), 4.5f),
                   emotion("Sad Idle 2", clips::scuffTheGrass(), 2.6f)};

    for (const Action& action : actions) {
        made.parameters.push_back({action.trigger, Type::Trigger});
        for (const bool isRunning : {false, true}) {
            const anim::Clip clip = action.clip(isRunning ? clips::striding() : clips::ready());
            // The sliding tackle is the one action that leaves him on the ground, so it waits for
            // Sliding to clear instead of ending by time.
            made.states.push_back(action.trigger == Rig::OnTackle_Dive
                                      ? grounded(nameOf(action, isRunning), clip, action.seconds, Rig::Sliding)
                                      : once(nameOf(action, isRunning), clip, action.seconds));
        }
    }
    return made;
}

}

const std::shared_ptr<const anim::Controller>& controller()
{
    // Built on the first call and kept until the program ends, so callers share a single
    // controller that none can change.
    static const auto shared = std::make_shared<const anim::Controller>(makeController());
    return shared;
}

}
