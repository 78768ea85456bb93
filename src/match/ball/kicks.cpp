// From a swipe or an aim to an impulse, and what every kick does to the match.

#include "ai/player.h"
#include "engine/core/clocks.h"
#include "match/ball/ball.h"
#include "match/gestures/game_controls.h"
#include "match/match.h"
#include "menus/tutorial/tutorial.h"
#include "presentation/footballer/rig.h"
#include "shell/audio_manager.h"
#include "shell/debug_log.h"
#include "shell/events.h"
#include "shell/globals/game_settings.h"
#include "shell/globals/global_vars.h"
#include "shell/save/save_settings.h"
#include "squad/member.h"
#include "squad/team.h"

namespace {

/// Seconds after a kick in which nobody, and in which the kicker, may not take the ball.
constexpr float untouchableSeconds = 0.25f;
// Outlasts the general lock by 0.75 seconds, in which others may take the ball and he may not.
constexpr float kickerLockSeconds = 1;

/// A swipe's length as it would be on the reference screen, times the power that a pixel is worth there.
float swipePower(float pixels, float modifier)
{
    using namespace Game_GlobalVar;
    using namespace Game_Settings;
    const float sensitivity = Soccer::saveSettings.setting_FlickSensitivity;
    // Here the modifier divides, so a larger one weakens the kick, and the screen's size in inches
    // replaces its height in pixels.
    if (swipeType == 1)
        return pixels / modifier * sensitivity * Screen_Size_Default / screenSize_inches;

    const float referenceHeight = screenPortrait ? Screen_Height_Default : Screen_Width_Default;
    // Dividing by the height in pixels makes a swipe over half the screen worth the same at any
    // resolution.
    return referenceHeight / static_cast<float>(screenHeight) * pixels * modifier * FlickModifier * sensitivity;
}

float bigKickFactor(const Player* kicker)
{
    return kicker ? 1 + abilityBonus(*kicker, Football::Special::BIG_KICK) : 1;
}

}

// A modifier above 1 takes the magnitude as it stands, whatever the screen and the sensitivity; 1
// or less treats it as pixels swiped. The result lies between 0 and fullPower.
float Ball::flickPower(float magnitude, float modifier)
{
    const float raw =
        modifier > 1 ? magnitude * modifier * Game_Settings::FlickModifier : swipePower(magnitude, modifier);
    return raw > 0 ? std::min(raw, fullPower) : 0;
}

void Ball::onFlick(Vec3 p1, Vec3 p2, float modifier, bool clearPrevSwipe, bool autopass, bool storeBallPosInit)
{
    if (!canBeKicked())
        return;
    if (clearPrevSwipe)
        Game_Controls::clearPrevSwipe(true);

    announceKick(storeBallPosInit);
    const float bearing = bearingOf(p2 - p1);
    power = flickPower(distance(p1, p2), modifier);
    // If autoPass finds no passer or no team-mate it returns false, and the ball goes off along
    // the swipe as an ordinary kick.
    if (autopass && power < liftPower && autoPass(bearing, power))
        return;

    // Applied after the cap and the autopass test: a bonus of 0.2 lifts a full kick to 1.2 times
    // fullPower, but does not stop a soft swipe from becoming a pass.
    power *= bigKickFactor(Soccer::matchCurrent->playerInPossession.get());
    const Vec3 impulse = impulseOf(bearing, power, powerImpulse);
    Debug_Log::Out(2,
                   "Ball.onFlick: force = {}, POWER = {}, dir.magnitude = {}, p1 = {}, p2 = {}, modifier = {}, "
                   "FlickModifier = {}, Soccer.ballPos_init = {}, ball pos = {}",
                   impulse, power, distance(p1, p2), p1, p2, modifier, Game_Settings::FlickModifier,
                   Soccer::ballPos_init, getPos());
    strike(impulse, power);
}

bool Ball::canBeKicked()
{
    return !Game_GlobalVar::gamePaused || Tutorial_Manager::tutorial_testControlsWhilstPaused;
}

float Ball::bearingOf(Vec3 direction)
{
    // With x first, 0 degrees points along y and 90 along x, so (1, 1) gives 45. impulseOf undoes
    // this with sine for x and cosine for z.
    return std::atan2(direction.x, direction.y) * maths::radiansToDegrees;
}

Vec3 Ball::impulseOf(float bearing, float kickPower, float scale)
{
    constexpr float strongest = 100;
    const float radians = bearing * maths::degreesToRadians;
    const float lift = std::max(kickPower - liftPower, 0.0f) * Game_Settings::BallUpwards;
    // Each component is cut separately, so a cut can also turn the direction. Bearing 90, power 40
    // and scale 0.5 give an x of 20 and a z of about 0.
    return glm::clamp(Vec3(std::sin(radians) * kickPower, lift, std::cos(radians) * kickPower) * scale, -strongest,
                      strongest);
}

// Must run before strike, which releases the ball: the kicker's half is noted here, and
// isThroughBall depends on it later.
void Ball::announceKick(bool storeBallPosInit)
{
    const Player* kicker = Soccer::matchCurrent->playerInPossession.get();
    Soccer::ballKickerDirection = kicker ? kicker->team->match_Var.pitchHalf : Football::Pitch_Half::NONE;
    if (storeBallPosInit)
        Soccer::ballPos_init = getPos();
    Soccer::ballDistanceForward = 0;
    Event_Manager::Broadcast_PlayerBallKicked();
}

void Ball::strike(Vec3 impulse, float kickPower)
{
    Match& match = *Soccer::matchCurrent;
    rigid_body->addImpulse(impulse);
    ball_roll = true;
    resetVelocityAfterPause = false;
    Soccer::ball_InPossession_Timer = clocks::now() + untouchableSeconds;

    // A throw-in has no kick sound and no kick animation, but the thrower is still locked out
    // below.
    const bool isThrow = match.deadBall == Football::DeadBall::THROW_IN;
    if (!isThrow)
        AudioManager::playSoundFromArray(AudioManager::soundFX_kick, AudioManager::soundFX_kick_array);
    if (Player* kicker = match.playerInPossession.get()) {
        if (!isThrow)
            kicker->playerRigScript->Kick(kickPower);
        Player_Match_Var& state = kicker->match_Var;
        (kicker->isGoalkeeper() ? state.gk_Timer : state.noPossession_Timer) = clocks::now() + kickerLockSeconds;
    }

    Player::storeLastPlayerInPossession();
    match.releaseBall();
    match.ballInPlay = true;
    // While this is null and nobody carries the ball, sideThatPutItOut blames teamInPossession.
    match.teamLastTouched = nullptr;
    match.restartPlayer = nullptr;
}
