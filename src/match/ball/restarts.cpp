/*
 * Works out and stages the restart after the ball has left the pitch. setUpRestart blames a side,
 * lets restartFor turn the exit point and that side's half into a kind, a spot and a yaw, and
 * writes the outcome to the current match. The ball is put down first, then the taker, then the
 * others. arrangeSide skips the taker, so he must be chosen before it runs.
 */
#include "match/ball/restarts.h"

#include "ai/player.h"
#include "ai/team_shape.h"
#include "match/ball/ball.h"
#include "match/line_up.h"
#include "match/match.h"
#include "shell/debug_log.h"
#include "squad/team.h"

using Football::DeadBall;
using Football::pitchBounds;

namespace referee {
namespace {

// At the end and on the side where x and z are positive.
constexpr Vec2 goalKickSpot{4, 40};
constexpr Vec2 cornerSpot{28.5f, 43};

/// Null when nobody can be blamed.
TeamPtr sideThatPutItOut(const Match& match)
{
    if (match.playerInPossession) {
        const TeamPtr& side = match.playerInPossession->team;
        Debug_Log::Out(3, Debug_Log::YELLOW, "Ball.update: ball has been run out of play by team = {}", side->name);
        return side;
    }
    // strike clears teamLastTouched, so a kick that nobody touched on its way out is blamed on
    // teamInPossession.
    if (!match.teamLastTouched)
        return match.teamInPossession;

    Debug_Log::Out(
        3, Debug_Log::YELLOW,
        "Ball.update: ball has gone out of play from deflection, sliding tackle, or loss of control by team = {}",
        match.teamLastTouched->name);
    return match.teamLastTouched;
}

Ref<Player> chooseTaker(const Team& side, DeadBall kind)
{
    const Ref<Player>& keeper = side.match_Var.players.front();
    // The first of the players is taken to be the goalkeeper; if he is off the pitch, the first by
    // distance kicks instead. Neither list may be empty.
    return kind == DeadBall::GOAL_KICK && keeper->match_Var.onPitch ? keeper : side.match_Var.playersByDistance.front();
}

void standAt(Player* player, Vec2 point, float yaw)
{
    // Fractions are dropped: the taker of a corner at x 28.5 stands at 28, while the ball is
    // placed at 28.5.
    Soccer::SetPlayerCoords(player, maths::truncateToInt(point.x), maths::truncateToInt(point.y), yaw);
}

void arrangeSide(Team& side, const Ref<Player>& taker)
{
    Soccer::set_playerPos_target(side);
    for (const Ref<Player>& player : side.match_Var.players) {
        if (player != taker)
            standAt(player.get(), toKickPlane(player->match_Var.pos_target), 0);
    }
}

}

Restart restartFor(Vec2 out, Football::Pitch_Half responsible)
{
    const Vec2 quarter{out.x < 0 ? -1 : 1, out.y < 0 ? -1 : 1};
    const float facingInfield = out.x < 0 ? 90 : 270;
    if (std::abs(out.y) < pitchBounds.yMax())
        return {DeadBall::THROW_IN, {quarter.x * pitchBounds.xMax(), out.y}, facingInfield};

    // The side that defends UP attacks the end where y is positive. For a ball past that end at
    // (-12, 50), UP gives a goal kick from (-4, 40) with yaw 180, and DOWN a corner from (-28.5,
    // 43) with yaw 90.
    const bool wasAttacking = (responsible == Football::Pitch_Half::UP) == (out.y > 0);
    if (wasAttacking)
        return {DeadBall::GOAL_KICK, quarter * goalKickSpot, out.y > 0 ? 180.0f : 0.0f};
    return {DeadBall::CORNER, quarter * cornerSpot, facingInfield};
}

void setUpRestart(Ball& ball, Vec2 out)
{
    Match& match = *Soccer::matchCurrent;
    ball.ballOut = out;

    Restart restart;
    if (const TeamPtr responsible = sideThatPutItOut(match)) {
        restart = restartFor(out, responsible->match_Var.pitchHalf);
        match.ballInPlay = false;
        match.restartTeam = responsible->getOpposingTeam();
    } else {
        Debug_Log::OutPause("Ball.update: ball has gone out of play. Cause Unknown!", 5);
    }
    match.deadBall = restart.kind;
    ball.resetBall("Ball.Update: ball out of play", restart.spot.x, restart.spot.y, true);

    // A known kind guarantees that restartTeam was set above, so it can be dereferenced here.
    if (restart.kind != DeadBall::UNKNOWN) {
        match.restartPlayer = chooseTaker(*match.restartTeam, restart.kind);
        standAt(match.restartPlayer.get(), restart.spot, restart.takerYaw);
    }
    arrangeSide(*Soccer::teamPlayer, match.restartPlayer);
    arrangeSide(*Soccer::teamOpponent, match.restartPlayer);
}

}
