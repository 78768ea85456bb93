/*
 * Moves and turns a footballer towards his chosen target. steer first lets a slide, a misjudged
 * dive, penalties and offside rewrite the target in turn, then stores the result as pos_move,
 * inside the lines. He then either stands over a restart or runs a stride, and turn swings his
 * body towards playerLookAtTemp. His height is not steered but derived from his pose in heightOf.
 */
#include "ai/movement.h"
#include "ai/offside.h"
#include "ai/play.h"
#include "engine/render/lines.h"
#include "presentation/footballer/rig.h"
#include "shell/globals/game_settings.h"
#include "shell/globals/global_vars.h"

namespace play {

namespace {

constexpr float keepersLine = 44;

Vec3 flat(Vec3 vector)
{
    return {vector.x, 0, vector.z};
}

void getUp(Player& player)
{
    const Player_Match_Var& state = player.match_Var;
    // Waits until strictly after stop_Timer_end, the moment isDown stops being true, so he is
    // never raised while still counted as down.
    if ((!state.gk_Dive_AttemptMade && !state.slide) || clocks::now() <= state.stop_Timer_end)
        return;

    endDive(player);
    endSlide(player);
    player.playerLookAtTemp = maths::noRotation;
}

void followSlide(Player& player, Vec3& target)
{
    const Player_Match_Var& state = player.match_Var;
    if (state.slide_direction != Vec3{}) {
        player.trail_slide->setEnabled(true);
        player.trail_sprint->setEnabled(false);
        // The target lies a full second's run ahead, while a stride covers one frame's share of
        // it, so it keeps moving on until the direction is cleared.
        target = flat(player.position() + state.slide_direction * state.speed_Modifier * state.velocity);
    } else if (!state.slide) {
        // updateSpeed clears the direction once he is down, but slide stays set until he gets up.
        // In between, the trail is left as it was.
        player.trail_slide->setEnabled(false);
    }

    if (state.slide) {
        const Vec3 angles = player.playerRotation->euler();
        player.playerLookAtTemp = maths::fromEuler({0, angles.y, angles.z});
    }
}

void misjudgeDive(Player_Match_Var& state, Vec3& target)
{
    if (!state.gk_Dive_AttemptMade || state.gk_Dive)
        return;

    const int most = Game_Settings::GKDiveBadModifier;
    // 0 means not drawn yet. The error is then kept for the whole dive and cleared by endDive, so
    // he does not waver from frame to frame.
    if (state.gk_DiveBad_Offset == 0)
        state.gk_DiveBad_Offset = drawWhole(1 - most, most);
    target.x += state.gk_DiveBad_Offset;
}

// These factors apply in every frame, so they pile up until the next speed roll.
void keepToPenaltySpots(Player& player, Vec3& target)
{
    const Match& current = match();
    Player_Match_Var& state = player.match_Var;
    const bool isInFlight = current.penalty_kicked && !current.penalty_reset;
    // Matches a keeper who has not dived before the kick, slowed to half, or one who has dived
    // while the ball is in flight, sped up by a tenth. In the two mixed cases he is left alone.
    if (current.penalty_goalkeeper == &player && state.gk_Dive_AttemptMade == isInFlight) {
        state.velocity *= isInFlight ? 1.1f : 0.5f;
        target.z = keepersLine;
    } else if (current.penalty_taker == &player) {
        state.velocity *= 0.1f;
        target.z = Football::penaltySpot;
    }
}

Vec3 insideTheLines(Vec3 target)
{
    return {maths::clamp(target.x, 1 - halfWidth, halfWidth - 1), target.y,
            maths::clamp(target.z, 1 - halfLength, halfLength - 1)};
}

void face(Player& player, Vec3 direction)
{
    // A zero direction is stored but does not turn him, so he keeps his last facing.
    const Vec3 heading = player.match_Var.lookAtVector = maths::normalized(flat(direction));
    if (heading != Vec3{})
        player.playerLookAtTemp = maths::lookRotation(heading);
}

void runOn(Player& player, bool facesBall)
{
    Player_Match_Var& state = player.match_Var;
    const Vec3 from = player.position();
    // A man who is down gets a zero direction, which leaves his rotation alone.
    face(player, isDown(player) ? Vec3{} : (facesBall ? Soccer::ball->getPos() : state.pos_move) - from);
    state.movementVector = maths::normalized(state.pos_move - flat(from));

    // Scaled by frame time: a velocity of 6 at a modifier of 1 covers 0.12 in a frame of 0.02.
    const float stride = state.speed_Modifier * state.velocity * clocks::frameTime();
    player.adjustHeightPlayer(true, maths::moveTowards(from, state.pos_move, stride));
}

void standOverRestart(Player& taker)
{
    const Match& current = match();
    const Vec3 at = taker.position();
    const float upfield = attackSign(current.restartTeam ? *current.restartTeam : *taker.team);

    if (taker.isGoalkeeper()) {
        // Outside penalties a keeper faces upfield. During penalties he faces positive z when he
        // is the taker and negative z when he is not.
        face(taker, {0, 0, !isPenalties() ? upfield : current.penalty_taker == &taker ? 1 : -1});
        taker.movePlayer({at.x, Player::standingHeight, at.z});
    } else if (current.deadBall == DeadBall::THROW_IN || current.deadBall == DeadBall::CORNER) {
        // Turns him straight across the pitch towards its middle, whichever touchline he is on.
        face(taker, {-at.x, 0, 0});
    } else if (current.deadBall == DeadBall::PENALTY) {
        face(taker, {0, 0, current.match_in_Penalties ? 1 : upfield});
    } else {
        face(taker, taker.match_Var.lookAtVector);
    }
}

void turn(Player& player)
{
    if (player.match_Var.gk_Dive_AttemptMade) {
        const Vec3 angles = maths::toEuler(player.playerLookAtTemp);
        // Tips the diving body onto its side. It happens here, after the facing has been set,
        // because face would write an upright rotation over it.
        player.playerLookAtTemp = maths::fromEuler({angles.x, angles.y, 90});
    }

    Object& body = *player.playerRotation;
    // The body covers only part of the turn in a frame, so rollOf sees a dive tip over gradually.
    const float weight = player.match_Var.rotSpeed * clocks::frameTime();
    body.setRotation(maths::slerp(body.rotation(), player.playerLookAtTemp, weight));
}

// Signed, so that a body that swings a little past upright does not count as lying down.
float rollOf(const Object& body)
{
    const Quat rotation = body.localRotation();
    const bool isUpright = std::abs(rotation.x) + std::abs(rotation.z) < 0.1f;
    return isUpright ? 0 : maths::deltaAngle(0, body.euler().z);
}

float heightOf(const Player& player, bool isMoving)
{
    const float roll = rollOf(*player.playerRotation);
    const bool isOnHisSide = roll > 75;
    if (player.match_Var.gk_Dive_AttemptMade) {
        if (!isMoving && Game_GlobalVar::gamePaused)
            return 0;
        // The height follows both pace and tilt: at a roll of 90 a velocity of 0.5 gives 0.75, and
        // from 1 upwards it stays at 1.5.
        return isOnHisSide ? maths::clamp(player.match_Var.velocity * (roll / 90) * 1.5f, 0.0f, 1.5f)
                           : Player::standingHeight;
    }

    const Player_Rig_script& rig = *player.playerRigScript;
    // Only the first half of a slide animation uses the sliding height; after that the roll
    // decides.
    if (rig.anim_PlaybackTime < 0.5f && (rig.anim_Name == "TackleDive_Jog" || rig.anim_Name == "TackleDive_Idle"))
        return Player::slidingHeight;
    return isOnHisSide ? 0 : Player::standingHeight;
}

}

// A slide still in motion does not count, as its stop_Timer_start lies ahead. Both ends of the
// span are included.
bool isDown(const Player& player)
{
    return player.match_Var.stop_Timer_start <= clocks::now() && clocks::now() <= player.match_Var.stop_Timer_end;
}

void endSlide(Player& player)
{
    player.match_Var.slide = false;
    player.match_Var.slide_direction = {};
}

void endDive(Player& player)
{
    player.match_Var.gk_Dive_AttemptMade = player.match_Var.gk_Dive = false;
    player.match_Var.gk_DiveBad_Offset = 0;
}

void steer(Player& player, Run run)
{
    Player_Match_Var& state = player.match_Var;
    getUp(player);
    followSlide(player, run.target);
    misjudgeDive(state, run.target);
    if (isPenalties())
        keepToPenaltySpots(player, run.target);
    // Follows the slide, dive and penalty steps, so their targets are held onside too.
    if (state.isOffside)
        run.target = Soccer::keepOnside(run.target, *player.team);

    // A reset makes his own position the target, so he stays put, and the flag is used up by this
    // one call.
    state.pos_move = state.reset_pos ? flat(player.position()) : insideTheLines(run.target);
    state.reset_pos = false;

    if (!match().ballInPlay && isRestartTaker(player))
        standOverRestart(player);
    else
        runOn(player, run.facesBall);
    turn(player);
}

}

// Without move, movePos is ignored and only his height is refreshed where he stands.
void Player::adjustHeightPlayer(bool move, Vec3 movePos)
{
    const Vec3 at = move ? movePos : position();
    movePlayer({at.x, play::heightOf(*this, move), at.z});
}

void Player::movePlayer(Vec3 newPos)
{
    // Refuses a position that is not finite, since every later distance and direction would be
    // worked out from it.
    if (Soccer::matchCurrent && maths::isFinite(newPos) && newPos != position())
        object().setPosition(newPos);
}
