/*
 * Turns the standing order into one kick: a pass goes before a long kick, and that before a shot.
 * Points are flattened by toKickPlane and handed to the ball, a pass through forceFlick and the
 * others through onFlick. Both look up the kicker in the match's playerInPossession, and a
 * completed kick releases the ball, so the carrier must still have it when his order is carried
 * out.
 */
#include "match/ball/kick_order.h"

#include "ai/player.h"
#include "match/ball/ball.h"
#include "match/ball/passing.h"
#include "match/match.h"
#include "shell/debug_log.h"
#include "shell/globals/game_settings.h"
#include "shell/globals/global_vars.h"

namespace Soccer {
namespace {

constexpr int computersPassingBonus = 5;
constexpr float closeRange = 15;

void pass(Player& passer, Player& receiver)
{
    const Vec3 from = toKickPlane(passer.position());
    Vec3 to = toKickPlane(receiver.position());
    const float modifier = passing::modifierFor(passer, Game_Settings::PassAIModifier);
    // A pass from a dead ball skips the accuracy roll. strike sets ballInPlay later, so the
    // restart kick itself still counts as dead.
    const bool isFlawless = !matchCurrent->ballInPlay || (Game_GlobalVar::debug && Game_GlobalVar::testAIPassing);
    if (!isFlawless && !passing::isAccurate(passer, modifier, computersPassingBonus)) {
        Debug_Log::Out(2, "Ball.Update: MIS-PASS!");
        to = passing::misplace(passer, to);
    }

    const Player_Match_Var& runner = receiver.match_Var;
    matchCurrent->playerReceivingPass = receiver;
    Debug_Log::Out(2, "Ball.Update: PASSING ball from = {}, to = {}, distance = {}, tempPassModifier = {}", from, to,
                   runner.distanceFromBall, modifier);
    // The final 0 makes forceFlick work out the power from the distance.
    ball->forceFlick(from, to, runner.movementVector, runner.velocity, runner.aheadOfBall > 0, 0);
}

void kickTowards(const Player& kicker, Vec3 target, float modifier, std::string_view kind)
{
    const Vec3 from = toKickPlane(kicker.position());
    const Vec3 to = toKickPlane(target);
    Debug_Log::Out(2, "Ball.Update: {} ball from = {}, to = {}, distance = {}, kickModifier = {}", kind, from, to,
                   kicker.match_Var.distanceToGoal, modifier);
    // Autopass is off, so a weak kick is not turned into a pass.
    ball->onFlick(from, to, modifier, true, false, true);
}

}

void ClearKickOrders()
{
    teammateToPassTo = nullptr;
    longKick = kickAt = {};
}

// A pass order outlives the pass: it is what sends the receiver after the ball.
void CarryOutKickOrder(Player& carrier)
{
    using namespace Game_Settings;
    if (teammateToPassTo) {
        pass(carrier, *teammateToPassTo);
    } else if (longKick != Vec3()) {
        // The order is emptied before the kick, so it yields one kick and not one per update.
        kickTowards(carrier, std::exchange(longKick, {}), kickLong ? KickLongModifier : KickMediumModifier,
                    kickLong ? "LONG KICK" : "MEDIUM KICK");
    } else if (kickAt != Vec3()) {
        const bool isClose = carrier.match_Var.distanceToGoal < closeRange;
        kickTowards(carrier, std::exchange(kickAt, {}), isClose ? KickCloseShotModifier : KickLongShotModifier,
                    "SHOOTING");
    }
}

}
