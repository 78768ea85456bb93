#include "driver/bot_tactics.h"

#include "ai/player.h"
#include "match/ball/ball.h"
#include "match/match.h"
#include "squad/team.h"

namespace driver::tactics {
namespace {

using Football::DeadBall;

constexpr float goalLine = Football::pitchBounds.yMax();
/// Far enough inside a post for a stroke that is a little off.
constexpr float corner = 3.2f;
constexpr float shootingRange = 25;
constexpr float shotPower = 850;
/// An opponent this near is about to tackle.
constexpr float pressure = 5;
/// A footballer takes a ball that passes within about this of him.
constexpr float reach = 2.5f;
/// Nobody can touch a ball for half a second after a kick, which takes it about this far for each unit of power.
constexpr float safeStretchPerPower = 0.017f;
constexpr float passingRange = 24;
constexpr float longBallRange = 40;

Vec2 pointOf(const Player& player)
{
    return toKickPlane(player.position());
}

Vec2 goalOf(const Player& player)
{
    return {0, goalLine * attackSign(*player.team)};
}

std::span<Ref<Player>> opponentsOf(const Player& player)
{
    return player.team->getOpposingTeam()->match_Var.players;
}

/// Whether a linesman would flag him: in the other half, ahead of the ball and beyond every outfield opponent.
bool looksOffside(const Player& mate)
{
    const float forward = attackSign(*mate.team);
    const float at = forward * mate.position().z;
    if (at <= 0 || at <= forward * Soccer::ball->getPos().z)
        return false;

    bool isAnyoneDefending = false;
    for (const Ref<Player>& opponent : opponentsOf(mate)) {
        if (!opponent->match_Var.onPitch || opponent->isGoalkeeper())
            continue;
        if (forward * opponent->position().z >= at)
            return false;
        isAnyoneDefending = true;
    }
    return isAnyoneDefending;
}

/// The distance from the stretch between the two points to the nearest opponent.
float roomAlong(const Player& player, Vec2 from, Vec2 to)
{
    float room = 2 * pressure;
    for (const Ref<Player>& opponent : opponentsOf(player)) {
        if (opponent->match_Var.onPitch)
            room = std::min(room, maths::distanceToSegment(pointOf(*opponent), from, to));
    }
    return room;
}

/// What it is worth to have the ball there: the nearer the goal and the more room, the better.
float worthOf(const Player& player, Vec2 point)
{
    return 0.6f * roomAlong(player, point, point) - distance(point, goalOf(player));
}

Stroke aim(const Player& kicker, Vec2 target, float power)
{
    return {maths::normalized(target - pointOf(kicker)), power};
}

/// Hard enough to arrive at a comfortable pace. Within a pass's range it stays soft enough to count as one.
float powerFor(float range)
{
    const float power = 260 + 19 * range;
    return range < passingRange ? std::min(power, Ball::liftPower - 35) : power;
}

Stroke passTo(const Player& passer, const Player& mate)
{
    return aim(passer, pointOf(mate), powerFor(distance(pointOf(passer), pointOf(mate))));
}

/// The team-mate with a free lane who is best placed, if he is worth more than `least`.
const Player* bestReceiver(const Player& passer, float least)
{
    const Vec2 from = pointOf(passer);
    const Player* best = nullptr;
    for (const Ref<Player>& mate : passer.team->match_Var.players) {
        const Vec2 to = pointOf(*mate);
        const float range = distance(from, to);
        const float untouchable = powerFor(range) * safeStretchPerPower;
        if (!mate->match_Var.onPitch || looksOffside(*mate) || mate->isGoalkeeper() || range < untouchable ||
            range > longBallRange || roomAlong(passer, from + (to - from) * (untouchable / range), to) < reach)
            continue;

        if (const float worth = worthOf(passer, to); worth > least) {
            best = mate.get();
            least = worth;
        }
    }
    return best;
}

Stroke shoot(const Player& shooter)
{
    const Vec2 from = pointOf(shooter);
    const Vec2 keeper = pointOf(*opponentsOf(shooter).front());
    const Vec2 toGoal = goalOf(shooter) - from;
    const Vec2 toKeeper = keeper - from;
    const bool isKeeperToTheRight = (toGoal.y * toKeeper.x - toGoal.x * toKeeper.y) * attackSign(*shooter.team) > 0;
    return aim(shooter, goalOf(shooter) + Vec2(isKeeperToTheRight ? -corner : corner, 0), shotPower);
}

/// Into the space in front of the goal, or as far towards it as a kick carries.
Stroke launch(const Player& kicker)
{
    const Vec2 target = goalOf(kicker) - Vec2(0, 10 * attackSign(*kicker.team));
    return aim(kicker, target, maths::clamp(22 * distance(pointOf(kicker), target), 400.0f, 900.0f));
}

}

std::optional<Stroke> chooseKick(const Player& carrier)
{
    const Vec2 point = pointOf(carrier);
    const Vec2 toGoal = goalOf(carrier) - point;
    const bool isPressed = roomAlong(carrier, point, point) < pressure || carrier.isGoalkeeper();
    const bool hasAngle = std::abs(toGoal.x) < 1.3f * std::abs(toGoal.y) + corner;
    if (hasAngle && length(toGoal) < shootingRange)
        return shoot(carrier);

    const bool isCornered = std::abs(toGoal.y) < 7;
    const float mustGain = isPressed || isCornered ? -9 : 5;
    if (const Player* mate = bestReceiver(carrier, worthOf(carrier, point) + mustGain))
        return passTo(carrier, *mate);
    if (isCornered || carrier.isGoalkeeper())
        return launch(carrier);
    return std::nullopt;
}

Stroke chooseRestart(const Player& taker, float towardsPost)
{
    const DeadBall kind = Soccer::matchCurrent->deadBall;
    if (kind == DeadBall::PENALTY)
        return aim(taker, {corner * towardsPost, goalLine}, shotPower);

    const Player* mate = kind == DeadBall::CORNER ? nullptr : bestReceiver(taker, std::numeric_limits<float>::lowest());
    return mate ? passTo(taker, *mate) : launch(taker);
}

std::optional<Stroke> chooseSlide(const Player& tackler, const Player& carrier)
{
    // By the time the finger lifts, he has run on.
    const Vec2 run = toKickPlane(carrier.match_Var.movementVector) * carrier.match_Var.velocity * 0.2f;
    const float gap = distance(pointOf(tackler), pointOf(carrier));
    const bool isBeaten = tackler.match_Var.aheadOfBall > 0;
    if (tackler.match_Var.slide || tackler.isGoalkeeper() || carrier.isGoalkeeper() || !isBeaten || gap < 2.5f ||
        gap > 5.5f)
        return std::nullopt;
    return aim(tackler, pointOf(carrier) + run, 400);
}

}
