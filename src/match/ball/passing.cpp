/*
 * Chooses, spoils and plays passes. A soft swipe comes in through autoPass, which picks a
 * team-mate, rolls for accuracy and hands on the swipe's power; the computer's pass calls
 * forceFlick directly and gives no power. forceFlick leads the receiver, turns the line into an
 * impulse and strikes the ball. After the kick, isThroughBall judges the ball by the direction and
 * forward distance that announceKick reset.
 */
#include "match/ball/passing.h"

#include "ai/player.h"
#include "engine/core/random.h"
#include "match/ball/ball.h"
#include "match/match.h"
#include "shell/debug_log.h"
#include "shell/globals/game_settings.h"
#include "shell/helpers/random_draws.h"
#include "squad/member.h"
#include "squad/team.h"

using Football::Pitch_Half;

namespace {

/// A soft swipe finds a team-mate within this many degrees of its line, and nearer than this.
constexpr float autoPassCone = 20;
constexpr float autoPassReach = 30;

/// What a power that was worked out from the distance is worth as an impulse.
constexpr float derivedPowerImpulse = 0.1f;

Player* teammateTowards(const Player& carrier, float angle)
{
    Player* best = nullptr;
    // The bar drops to the best angle so far, so the team-mate closest to the line wins, not the
    // nearest one. Angles of 12, 15 and 5 off the line pick the first man, then the third; exactly
    // 20 is refused.
    float leastOff = autoPassCone;
    for (const Ref<Player>& mate : carrier.team->match_Var.players) {
        const Player_Match_Var& state = mate->match_Var;
        const float off = std::abs(maths::deltaAngle(angle, state.angleFromBall));
        if (mate != &carrier && state.onPitch && state.distanceFromBall < autoPassReach && off < leastOff) {
            best = mate.get();
            leastOff = off;
        }
    }
    return best;
}

/// Most misplaced passes are underhit.
float mishitFactor()
{
    const int percent = Game_GlobalFunc::RandomRoll(75) ? -rng::whole(25, 50) : rng::whole(20, 40);
    // A draw of -30 leaves 0.7 of the power, one of 25 makes it 1.25.
    return 1 + 0.01f * static_cast<float>(percent);
}

/// How many times the receiver's run along the pitch a pass is played ahead of him. The rare ball that is played far
/// ahead also takes longer.
float drawLead(float range, bool throughBall, float& seconds)
{
    if (range <= 10 || Game_GlobalFunc::RandomRoll(75) || !throughBall)
        return rng::real(1, 2);

    // A draw of 50 gives a lead of 6 and stretches the time by a sixth; a draw of 10 gives 2 and
    // leaves the time alone.
    const float lead = static_cast<float>(rng::whole(10, 90)) / 10 + 1;
    seconds *= (lead - 2) / 24 + 1;
    Debug_Log::Out(2, "Ball.forceFlick: A.I. through ball, throughBall_modifier = {}, time = {}", lead, seconds);
    return lead;
}

}

float passing::modifierFor(const Player& passer, float base)
{
    const Player_Match_Var& state = passer.match_Var;
    float modifier = state.velocity_unmodified <= state.velocity_lookingForPass ? base * 1.5f : base;
    // Intimidation of 0.1 takes off a fifth, so on a base of 1 a slow passer's 1.5 falls to 1.2.
    // At 0.5 nothing is left.
    modifier *= 1 - 2 * state.opponentIntimidation;
    if (state.member_MatchOnly)
        modifier *= 1 + state.member_MatchOnly->getAbilityBonus(Football::Special::TIKI_TAKA);
    return modifier;
}

bool passing::isAccurate(const Player& passer, float modifier, int bonus)
{
    const int opposition = passer.team->getOpposingTeam()->quality;
    return passer.rollCompare(Football::Attribute::PASSING, opposition, modifier, &passer, 0, bonus);
}

Vec3 passing::misplace(Player& passer, Vec3 target)
{
    target.x += static_cast<float>(rng::whole(2, 6));
    target.y += static_cast<float>(rng::whole(2, 6));
    passer.add_MatchRating(Football::Match_Rating::MIS_PASS, Soccer::ball->getPos());
    return target;
}

bool Ball::autoPass(float angle, float passPower)
{
    Match& match = *Soccer::matchCurrent;
    Player* passer = match.playerInPossession.get();
    if (!passer)
        return false;

    // Written even when nobody is found, which drops an earlier receiver.
    match.playerReceivingPass = teammateTowards(*passer, angle);
    const Player* receiver = match.playerReceivingPass.get();
    if (!receiver)
        return false;

    const Vec3 from = toKickPlane(passer->position());
    Vec3 to = toKickPlane(receiver->position());
    const float modifier = passing::modifierFor(*passer, Game_Settings::PassModifier);
    if (!passing::isAccurate(*passer, modifier, 0)) {
        Debug_Log::Out(2, "Ball.autoPass: MIS-PASS!");
        to = passing::misplace(*passer, to);
        // forceFlick caps the power afterwards, so an overhit pass stays within fullPower.
        passPower *= mishitFactor();
    }
    Debug_Log::Out(2, "Ball.autoPass: AUTOPASS from = {}, to = {}, distance from ball = {}, tempPassModifier = {}",
                   from, to, receiver->match_Var.distanceFromBall, modifier);
    forceFlick(from, to, receiver->match_Var.movementVector, receiver->match_Var.velocity, false, passPower);
    return true;
}

// A passPower of 0 or less means that the power is worked out from distance and time.
void Ball::forceFlick(Vec3 p1, Vec3 p2, Vec3 p2_movementVector, float p2_velocity, bool throughBall, float passPower)
{
    if (!canBeKicked())
        return;

    announceKick(true);
    const float range = distance(p1, p2);
    // A range of 20 takes 0.3 seconds, which makes a derived power of 20 / 0.09, about 222 before
    // the cap.
    float seconds = range / 20 * 0.2f + 0.1f;
    // At a restart the receiver is not led: the ball is aimed at the given point.
    if (Soccer::matchCurrent->ballInPlay) {
        Vec3 run = toKickPlane(p2_movementVector);
        run.y *= drawLead(range, throughBall, seconds);
        // A run of 1 along the pitch, doubled by drawLead, at velocity 5 over 0.3 seconds moves
        // the target 3 ahead.
        const Vec3 lead = run * p2_velocity * seconds;
        Debug_Log::Out(2,
                       "Ball.forceFlick: p1 = {}, p2 = {}, temp_movementVector = {}, p2_velocity = {}, time = {}, "
                       "distance = {}, p2_passAhead = {}",
                       p1, p2, run, p2_velocity, seconds, range, lead);
        p2 += lead;
    }

    const bool isGiven = passPower > 0;
    // The range was measured before the lead was added, so leading him changes the bearing but not
    // the power. The longer time of a through ball does soften a derived power.
    const float kickPower = std::min(isGiven ? passPower : range / (seconds * seconds), fullPower);
    const Vec3 impulse = impulseOf(bearingOf(p2 - p1), kickPower, isGiven ? powerImpulse : derivedPowerImpulse);
    Debug_Log::Out(2,
                   "Ball.forceFlick: p1 = {}, p2 = {}, time = {}, power = {}, force = {}, distance = {}, "
                   "Soccer.ballPos_init = {}, ball pos = {}",
                   p1, p2, seconds, kickPower, impulse, range, Soccer::ballPos_init, getPos());
    strike(impulse, kickPower);
}

bool Ball::isThroughBall(const Player& receiver)
{
    constexpr float leastGain = 5;
    constexpr float leastDepth = 10;
    if (Soccer::ballKickerDirection == Pitch_Half::NONE || Soccer::ballDistanceForward < leastGain)
        return false;

    // The sign makes both depths comparable whichever way the kicker attacks. With -1, a receiver
    // at z -15 and a ball at z -20 have depths 15 and 20: the ball is past him, so the last test
    // holds.
    const float forward = attackSign(Soccer::ballKickerDirection);
    const float depth = receiver.position().z * forward;
    return depth > leastDepth && depth < Soccer::ball->getPos().z * forward;
}
