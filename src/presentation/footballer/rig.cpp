/*
 * Feeds a footballer's animator with speeds, triggers and named states, and gives it goals for the
 * head and hands. Each update reads the animator's state, then handles a change of the pose flag;
 * a posed figure stops there, while any other goes on to follow the game's pause and the ball.
 * `setGoals` turns the look target and the ball flag into goals. The idle behaviour has callbacks
 * of its own, but draws from the same random stream.
 */
#include "presentation/footballer/rig.h"

#include "engine/core/random.h"
#include "engine/ui/graphics/image.h"
#include "match/ball/ball.h"
#include "match/match.h"
#include "menus/tutorial/tutorial.h"
#include "screens/dialogs.h"
#include "screens/squad/player_card.h"
#include "screens/squad/tactics_screen.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"

namespace {

// These states are not in `AnimState`, so `getAnimName` reports "Unknown!" while one of them
// plays.
constexpr std::string_view celebrations[] = {"Silly Dancing", "Joyful Jump", "Bboy Hip Hop Move", "Shuffling"};
constexpr std::string_view defeats[] = {"Defeat 2", "Defeated", "Sad Idle 2"};
constexpr Anim_PoseData poses[] = {
    {"KickLow_Idle", 0.1f}, {"KickLow_Idle", 0.2f}, {"KickLow_Idle", 0.3f}, {"Kick_Idle", 0.1f}, {"Kick_Idle", 0.2f},
    {"Kick_Idle", 0.3f},    {"Jog", 0.3f},          {"Jog", 0.4f},          {"Jog", 0.5f},       {"Idle", 0.4f},
};

// One stream serves all the footballers, and its fixed seed repeats the same draws in each run.
rng::Stream whims{106};

void playFromFirstHalf(anim::Animator& animator, anim::Id state)
{
    animator.play(state, whims.real(0, 0.5f));
}

bool isOpen(const Ref<ui::Image>& screen)
{
    return screen && screen->object().isActive();
}

bool isReplaying()
{
    return Soccer::State == Football::Game_State::REPLAY;
}

anim::Goal gripOn(const Object& handle)
{
    return {handle.position(), handle.rotation(), 1, 1};
}

}

void Player_Rig_script::onCreate()
{
    anim = object().get<anim::Animator>();
}

void Player_Rig_script::onDisable()
{
    // He must not come back on in the middle of a dance or a slide.
    anim->rewind();
}

void Player_Rig_script::setSpeed(float velocity)
{
    anim->setFloat(Speed, speed = velocity);
}

void Player_Rig_script::setVelX(float velocity_x)
{
    anim->setFloat(VelX, Vel_x = velocity_x);
}

void Player_Rig_script::setVelY(float velocity_y)
{
    anim->setFloat(VelY, Vel_y = velocity_y);
}

void Player_Rig_script::Kick(float power)
{
    anim->setTrigger(power >= Ball::liftPower ? OnKick : OnKick_Low);
}

void Player_Rig_script::Tackle()
{
    anim->setTrigger(OnTackle);
}

void Player_Rig_script::Tackle_Slide()
{
    anim->setTrigger(OnTackle_Dive);
}

void Player_Rig_script::Tackle_Avoid()
{
    anim->setTrigger(OnSkill);
}

void Player_Rig_script::Throw()
{
    anim->setTrigger(OnThrow);
}

void Player_Rig_script::setDown(bool isSliding, bool isDiving)
{
    // These are flags, not triggers: he stays down until a later call passes false.
    anim->setBool(Sliding, isSliding);
    anim->setBool(Diving, isDiving);
}

void Player_Rig_script::Celebrate()
{
    playFromFirstHalf(*anim, anim::idOf(whims.pick(celebrations)));
}

void Player_Rig_script::Sad()
{
    playFromFirstHalf(*anim, anim::idOf(whims.pick(defeats)));
}

void Player_Rig_script::ResetAnims(bool playIdle)
{
    // `Reset` is static and reaches only the animator, so the rig's own copies are cleared here.
    speed = Vel_x = Vel_y = 0;
    IK_weight = 0.5f;
    IK_holdBall = false;
    IK_holdBall_Weight = 0;
    Reset(*anim, playIdle);
}

void Player_Rig_script::Reset(anim::Animator& animator, bool playIdle)
{
    ResetParameters(animator);
    if (playIdle)
        animator.play(anim::idOf("Idle"));
}

void Player_Rig_script::ResetParameters(anim::Animator& animator)
{
    animator.resetParameters();
}

void Player_Rig_script::pauseAnim()
{
    pause = !pause;
    anim->speed = pause ? 0 : 1;
}

void Player_Rig_script::updateBall()
{
    // A replay has no carrier, but shows the hands as they were.
    if (Soccer::matchCurrent && !Soccer::matchCurrent->playerInPossession && !isReplaying())
        IK_holdBall = false;
}

std::string_view Player_Rig_script::getAnimName(anim::StateInfo state)
{
    for (const AnimState known : enumMembers<AnimState>()) {
        if (state.isNamed(enumName(known)))
            return enumName(known);
    }
    return "Unknown!";
}

float Player_Rig_script::getAnimRandom(int numberOfAnims)
{
    // With three variants the draws 0, 1 and 2 give 0, 0.5 and 1. A count of one or less gives 0,
    // which also avoids dividing by zero.
    return numberOfAnims > 1 ? static_cast<float>(whims.whole(0, numberOfAnims)) / (numberOfAnims - 1) : 0;
}

Anim_PoseData Player_Rig_script::getRandomPose()
{
    return whims.pick(poses);
}

void Player_Rig_script::update()
{
    readState();
    followPoseFlag();
    if (Pose) {
        anim->play(anim::idOf(Pose_Anim.name), Pose_Anim.normalizedTime);
        // Without a target `setGoals` leaves the head alone; the ball becomes the target again in
        // the first update after the pose.
        IK_lookObj = nullptr;
        return;
    }

    followPauses();
    if (!ball && Soccer::ball)
        ball = Soccer::ball->object();
    else
        updateBall();
    if (!IK_lookObj)
        IK_lookObj = ball;
}

void Player_Rig_script::readState()
{
    state = anim->currentState();
    anim_PlaybackTime = state.normalizedTime;
    if (state.id != state_prev.id) {
        anim_Name = getAnimName(state);
        state_prev = state;
    }
}

void Player_Rig_script::followPoseFlag()
{
    // The exchange stores the new flag even when nothing changed, so the steps below run once for
    // each change.
    if (Pose == std::exchange(Pose_prev, Pose))
        return;

    if (Pose) {
        Pose_Anim = getRandomPose();
        setVelY(1); // A jogging pose needs a stride.
    } else {
        Reset(*anim, true);
    }
    // `pauseAnim` toggles, so `pause` is first set to the opposite of what is wanted: with `Pose`
    // on it goes false, then true, and the speed becomes 0.
    pause = !Pose;
    pauseAnim();
}

// A pause on the game screen itself, as in a replay, leaves the bodies moving.
void Player_Rig_script::followPauses()
{
    if (Tutorial_Manager::isAnyTutorialRunning()) {
        // The toggle inverts this too: the start tutorial ends with `pause` false and a moving
        // body, another one with `pause` true. The test below then releases the body again if the
        // game itself is not paused.
        pause = Tutorial_Manager::isTutorialRunning(Tutorial_Manager::start);
        pauseAnim();
    }

    // Letting go needs only that the game runs again; freezing also needs a screen other than the
    // game's, or the quit dialog.
    if (pause != Game_GlobalVar::gamePaused &&
        (pause || Game_GlobalVar::currentGameState != g_GameState::GAME || isOpen(GUI_Manager::GUIDialogBox_Quit)))
        pauseAnim();
}

void Player_Rig_script::setGoals(anim::Goals& goals)
{
    if (IK_lookObj)
        goals.lookAt = {.position = IK_lookObj->position(), .positionWeight = IK_weight};

    // The flag becomes a weight of 0 or 1, and without a ball it is 0, so the handles are not
    // read.
    IK_holdBall_Weight = IK_holdBall && Soccer::ball;
    if (IK_holdBall_Weight > 0) {
        goals.rightHand = gripOn(*Soccer::ball->handle_right);
        goals.leftHand = gripOn(*Soccer::ball->handle_left);
    }
}

void Player_Rig_Idle_Behaviour::onEnter(anim::Animator& animator, anim::StateInfo state)
{
    if (isReplaying() || isOpen(GUI_Manager::gui_Screen_Tactics) || isOpen(GUI_Manager::gui_Screen_Player))
        return;

    // Only the first entry draws a variant and a starting point. Later ones go on from the value
    // that the last blend was heading for, so the variant does not jump.
    if (std::exchange(IdleInit, true)) {
        currentIdle = nextIdle;
    } else {
        currentIdle = Player_Rig_script::getAnimRandom(numberIdles);
        playFromFirstHalf(animator, state.id);
    }
    animator.setFloat(Player_Rig_script::IdleVariant, currentIdle);
    nextIdle = Player_Rig_script::getAnimRandom(numberIdles);
}

void Player_Rig_Idle_Behaviour::onUpdate(anim::Animator& animator, anim::StateInfo state)
{
    if (isReplaying())
        return;

    blendAnim = maths::lerp(currentIdle, nextIdle, state.normalizedTime);
    animator.setFloat(Player_Rig_script::IdleVariant, blendAnim);
}
