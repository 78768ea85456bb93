#pragma once

#include "engine/animation/animator.h"
#include "engine/core/enum_names.h"

#include <string_view>

/// The animator states that the game tells apart.
NAMED_ENUM(AnimState, None, Idle, Jog, Kick_Idle, KickLow_Idle, Kick_Jog, KickLow_Jog, Tackle_Idle, TackleDive_Idle,
           Tackle_Jog, TackleDive_Jog, Skill_Idle, Skill_Jog);

/// A still pose: one moment of one state.
struct Anim_PoseData {
    std::string_view name;
    float normalizedTime = 0;
};

/// Drives the animator of a footballer's body, on the pitch and on the screens that show a posed figure.
class Player_Rig_script : public Component, public anim::GoalSource {
public:
    static constexpr anim::Id Speed = anim::idOf("Speed"), VelX = anim::idOf("Vel_x"), VelY = anim::idOf("Vel_y");
    static constexpr anim::Id IdleVariant = anim::idOf("Idle");
    static constexpr anim::Id OnKick = anim::idOf("OnKick"), OnKick_Low = anim::idOf("OnKick_Low");
    static constexpr anim::Id OnTackle = anim::idOf("OnTackle"), OnTackle_Dive = anim::idOf("OnTackle_Dive");
    static constexpr anim::Id OnSkill = anim::idOf("OnSkill"), OnThrow = anim::idOf("OnThrow");
    static constexpr anim::Id Sliding = anim::idOf("Sliding"), Diving = anim::idOf("Diving");

    Ref<anim::Animator> anim;
    anim::StateInfo state, state_prev;
    /// The current state among the `AnimState` names, or "Unknown!".
    std::string_view anim_Name;
    float anim_PlaybackTime = 0;
    float speed = 0, Vel_x = 0, Vel_y = 0;

    Ref<Object> ball;
    /// What the head follows: the ball, unless something else is set.
    Ref<Object> IK_lookObj;
    float IK_weight = 0.5f;
    /// Both hands are on the ball.
    bool IK_holdBall = false;
    int IK_holdBall_Weight = 0;

    /// The animator is frozen.
    bool pause = false;
    /// Set `Pose`, and clear `Pose_prev`, to show a newly drawn still pose.
    bool Pose = false, Pose_prev = false;
    Anim_PoseData Pose_Anim;

    void setSpeed(float velocity);
    void setVelX(float velocity_x);
    void setVelY(float velocity_y);

    /// The strong kick from a power of 600, else the low one.
    void Kick(float power);
    void Tackle();
    void Tackle_Slide();
    /// The carrier's skip over a tackle.
    void Tackle_Avoid();
    /// The follow-through of a throw-in.
    void Throw();
    /// Keeps him on the ground for as long as a slide or a keeper's dive lasts.
    void setDown(bool isSliding, bool isDiving);
    /// One of four celebrations, from a random point of its first half.
    void Celebrate();
    /// One of three reactions to defeat, likewise.
    void Sad();

    /// Stands the body still and lets go of the ball.
    void ResetAnims(bool playIdle);
    static void Reset(anim::Animator& animator, bool playIdle);
    static void ResetParameters(anim::Animator& animator);
    /// Toggles `pause`.
    void pauseAnim();
    /// Lets go of a ball that nobody has.
    void updateBall();

    static std::string_view getAnimName(anim::StateInfo state);
    /// One of `numberOfAnims` evenly spaced values from 0 to 1.
    static float getAnimRandom(int numberOfAnims);
    static Anim_PoseData getRandomPose();

    void onCreate() override;
    void onDisable() override;
    void update() override;
    void setGoals(anim::Goals& goals) override;

private:
    void readState();
    void followPoseFlag();
    void followPauses();
};

/// Blends from one random idle variant to the next, each footballer in his own time.
class Player_Rig_Idle_Behaviour : public anim::StateBehaviour {
public:
    int numberIdles = 3;
    bool IdleInit = false;
    float currentIdle = 0, nextIdle = 0, blendAnim = 0;

    void onEnter(anim::Animator& animator, anim::StateInfo state) override;
    void onUpdate(anim::Animator& animator, anim::StateInfo state) override;
};
