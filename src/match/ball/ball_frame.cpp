// What the ball does in a frame: wait, stand still in a pause, or follow play.

#include "ai/player.h"
#include "engine/core/clocks.h"
#include "engine/ui/graphics/image.h"
#include "match/ball/ball.h"
#include "match/ball/kick_order.h"
#include "match/ball/referee.h"
#include "match/gestures/game_controls.h"
#include "match/match.h"
#include "menus/tutorial/tutorial.h"
#include "presentation/replay/replay.h"
#include "screens/tutorial_panels.h"
#include "screens/visibility.h"
#include "shell/game_state.h"
#include "shell/globals/game_settings.h"
#include "shell/globals/global_vars.h"

using Football::DeadBall;
using Football::Game_State;
using Football::Pitch_Half;

namespace {

constexpr float secondsAfterFullTime = 2;
constexpr float aheadOfLearner = 1.1f;
constexpr float keepersHands = 1;
// Like the keeper's, a height on the pitch's own scale, on which the grass lies at -0.5.
constexpr float throwersHands = 2.25f;
constexpr float insideTouchLine = 0.15f;
constexpr float ceiling = 100;

/// The states in which the ball is put somewhere by others: a set-up, a replay, or a network host.
bool isOutOfTheGame()
{
    using enum Game_State;
    const Game_State state = Soccer::State;
    return state == PRACTICE_INIT || state == KICK_OFF_WAIT || state == KICK_OFF || state == REPLAY_INIT ||
           state == REPLAY || state == MP_JOIN;
}

bool isLessonOn()
{
    return Tutorial_Manager::tutorial_testControlsWhilstPaused ||
           GUI_Manager::isShown(GUI_Manager::gui_Screen_Tutorial_NoBkg_ScreenText);
}

// Half-time counts as well as full time. It decides whether a ball that waits for its reset is
// frozen or may roll on.
bool isPeriodOver()
{
    return Soccer::KickOff == Football::KickOff_State::SECOND_HALF || Soccer::State == Game_State::MATCH_OVER_INIT ||
           Soccer::State == Game_State::MATCH_OVER;
}

Vec3 inFrontOf(const Player& player, float height, float reach)
{
    // The height is taken as given; the footballer's own height plays no part.
    return Vec3(player.position().x, height, player.position().z) + player.playerRotation->forward() * reach;
}

/// Roughly for how many seconds' worth of its first speed a ball under that drag travels.
float carryTime(float drag)
{
    constexpr float step = 0.1f;
    constexpr float longest = 10;
    float seconds = step;
    // A drag of 0.5 gives about 2 seconds. The upper limit ends the loop for a drag of 0, which
    // would otherwise never bring the term down to 0.
    while (1 - seconds * drag > 0 && seconds < longest)
        seconds += step;
    return seconds;
}

}

void Ball::fixedUpdate()
{
    // Decided afresh in each physics step, so that a ball that is carried, paused or placed by
    // others is not moved by physics as well.
    rigid_body->isSimulated = isFree();
    if (rigid_body->isSimulated)
        applyCurl();
}

void Ball::update()
{
    updateFire();
    // Others move the ball in these states, but its pitch point must still follow.
    if (isOutOfTheGame())
        return updateBallPos();

    const Match* match = Soccer::matchCurrent.get();
    // Comes before the wait below, which returns early, so the seconds after a goal are recorded
    // too.
    if (match && match->match_timer > 0)
        MP_Manager::ReplayRecord({match->match_timer, getPos(), object().euler()});

    // The timer holds a moment on the clock, not a remainder. Once it has passed, `resetBall` sets
    // it to 0 and the frame goes on as usual.
    if (ballResetTimer > 0) {
        if (clocks::now() < ballResetTimer)
            return awaitReset();
        resetBall("Ball.Update: Reset Ball delay", 0, 0, false);
    }

    // The lesson is asked about first because it can run while the game is paused.
    if (isLessonOn())
        holdForLesson();
    else if (Game_GlobalVar::gamePaused || !match)
        holdForPause();
    else
        play();
}

void Ball::lateUpdate()
{
    updateShadow();
}

// The ball stays out of physics until `play` has given back the velocity saved by a pause; a step
// in between would start from zero. After a goal within a period it may roll on, but at the end of
// a period it may not.
bool Ball::isFree() const
{
    const Match* match = Soccer::matchCurrent.get();
    return match && match->ballInPlay && !match->playerInPossession && !Game_GlobalVar::gamePaused &&
           !resetVelocityAfterPause && !isOutOfTheGame() && !isLessonOn() && !(ballResetTimer > 0 && isPeriodOver());
}

bool Ball::isTravelling() const
{
    // Height is left out, so a ball that bounces on one spot is not travelling. One direction at
    // 0.1 or more is enough.
    constexpr float slowest = 0.1f;
    return std::abs(rigid_body->velocity.x) >= slowest || std::abs(rigid_body->velocity.z) >= slowest;
}

void Ball::awaitReset()
{
    updateBallPos();
    if (isPeriodOver())
        holdStill();
}

void Ball::holdForLesson()
{
    // Without a learner the ball is held where it is.
    if (const Player* learner = Tutorial_Manager::tutorial_testControl_Player.get())
        object().setPosition(inFrontOf(*learner, 0, aheadOfLearner));
    holdStill();
    // Lets a pause that follows the lesson save the velocity afresh, including that of the swipe
    // that ended it.
    resetVelocityAfterPause = false;

    if (Soccer::matchCurrent && Soccer::matchCurrent->playerInPossession)
        Soccer::matchCurrent->playerInPossession->colliderComponent->setEnabled(false);
}

// Only the first paused frame saves the velocity; later ones would save the zero set here.
void Ball::holdForPause()
{
    // Saved now, not a frame ago: physics has since moved the ball, or the swipe that ends a lesson has kicked it.
    if (!std::exchange(resetVelocityAfterPause, true))
        velocity_prev = rigid_body->velocity;
    rigid_body->velocity = {};
    Tutorial_Manager::tutorial_testControl_Player = nullptr;
}

void Ball::play()
{
    Match& match = *Soccer::matchCurrent;
    if (std::exchange(resetVelocityAfterPause, false))
        rigid_body->velocity = velocity_prev;
    // Travel along z turns the ball about x, and travel along x turns it about z the other way. A
    // velocity of 10 turns it by 10 degrees per update.
    if (ball_roll)
        turn({rigid_body->velocity.z, 0, -rigid_body->velocity.x});
    if (match.ballInPlay && match.deadBall != DeadBall::NONE)
        match.endDeadBall();

    // Measured before the referee judges, so that the distances are those of this frame.
    measureFlight();
    if (Soccer::isPlaying())
        referee::judge(*this);
    else if (Soccer::State == Game_State::MATCH_OVER_INIT)
        ballResetTimer = clocks::now() + secondsAfterFullTime;

    if (Player* carrier = match.playerInPossession.get()) {
        carry(*carrier);
        Soccer::CarryOutKickOrder(*carrier);
    }
    // Follows `carry`, which puts the ball at the feet or on the carrier's own spot; the hands'
    // heights go on top of that. The pitch point is noted last, when the position is final.
    liftHeldBall();
    updateBallPos();
}

void Ball::measureFlight()
{
    const Vec3 position = getPos();
    if (Soccer::ballKickerDirection != Pitch_Half::NONE) {
        const float gained = position.z - Soccer::ballPos_init.z;
        Soccer::ballDistanceForward = attackSign(Soccer::ballKickerDirection) * gained;
    }
    // While the ball is carried its starting point moves along and the distance is 0. Once it is
    // released, the last carried point stays as the start of the flight.
    if (Soccer::matchCurrent->playerInPossession)
        Soccer::ballPos_init = position;
    Soccer::ballDistance = distance(Soccer::ballPos_init, position);

    Gesture_Swipe& swipe = Game_Controls::gestureSwipe;
    // A zero velocity means that this swipe has no flight noted yet, so this runs once, in the
    // first frame of travel. At a speed of 20 and a drag of 0.5 the expected flight is about 40
    // units.
    if (isTravelling() && swipe.ball_velocity_init == Vec3()) {
        swipe.ball_velocity_init = rigid_body->velocity;
        swipe.distance_end = carryTime(rigid_body->drag) * speed();
    }
    if (swipe.ball_pos_init != Vec3())
        swipe.distance = Soccer::ballDistance;
}

void Ball::carry(const Player& carrier)
{
    const DeadBall deadBall = Soccer::matchCurrent->deadBall;
    const bool isThrow = deadBall == DeadBall::THROW_IN;
    object().setPosition(
        isThrow ? inFrontOf(carrier, 0, 0)
                : inFrontOf(carrier, groundHeight + rigid_body->radius, Game_Settings::Ball_AheadPos_InPossession));
    // Otherwise the speed of the last flight would still be there when he lets go.
    halt();
    // The user's last swipe has had its flight: it must not bend the next man's pass.
    Game_Controls::lastSwipeIsKick = false;

    const Vec3 roll =
        carrier.match_Var.movementVector * carrier.match_Var.velocity * Game_Settings::Ball_Rotate_InPossession;
    // A ball in the hands of a standing footballer turns with him, and its two handles with it. At
    // the feet it simply rests.
    if (carrier.match_Var.velocity != 0)
        turn({roll.z, 0, -roll.x});
    else if (isThrow || deadBall == DeadBall::GOAL_KICK_HAND)
        object().setEuler({0, carrier.playerRotation->euler().y, 0});
    else
        object().setRotation(maths::noRotation);
}

void Ball::turn(Vec3 degrees)
{
    // The new turn stands on the left so that it is about the pitch's axes. The other way round it
    // would be about the ball's own axes, which have already turned.
    object().setRotation(maths::fromEuler(degrees) * object().rotation());
}

void Ball::liftHeldBall()
{
    Vec3 position = getPos();
    const DeadBall deadBall = Soccer::matchCurrent->deadBall;
    if (deadBall == DeadBall::GOAL_KICK_HAND) {
        position.y = keepersHands;
    } else if (deadBall == DeadBall::THROW_IN) {
        // Snaps to the nearer touch line: with a line at 34 the ball goes to 33.85 or -33.85. An x
        // of 0 counts as the positive side.
        position.x = (position.x < 0 ? -1 : 1) * (Football::pitchBounds.xMax() - insideTouchLine);
        position.y = throwersHands;
    }
    // Holds for a loose ball too, not only for a held one.
    position.y = maths::clamp(position.y, groundHeight, ceiling);
    object().setPosition(position);
}
