/*
 * Sets how fast a footballer runs. updateSpeed halts a restart taker or a man who is down, and
 * otherwise rolls a new pace once speedCheck_Timer is up. The roll starts from his role and
 * distance, is multiplied by abilities and the computer side's factor, and ends with the sprint or
 * slide factor, which is used once. Between rolls the velocity simply persists, so code that wants
 * a change at once sets speedCheck_Timer to 0, as doSprint does.
 */
#include "ai/movement.h"
#include "ai/play.h"
#include "engine/render/lines.h"
#include "shell/globals/game_settings.h"
#include "shell/save/save_settings.h"
#include "squad/abilities.h"

namespace play {

namespace {

using namespace Game_Settings;

float baseSpeed()
{
    return SpeedBase * Soccer::saveSettings.setting_SpeedModifier;
}

// Passing the player as his own league modifier brings difficulty help into the speed roll. The
// plain roll is kept beside the scaled velocity.
void rollBetween(Player& player, float slowest, float fastest)
{
    player.match_Var.velocity_unmodified = player.rollAttributeRange(Attribute::SPEED, slowest, fastest, &player);
    player.match_Var.velocity = baseSpeed() * player.match_Var.velocity_unmodified;
}

void rollWithBall(Player& carrier)
{
    Player_Match_Var& state = carrier.match_Var;
    rollBetween(carrier, 0.25f * VelocityTop, VelocityTop);
    state.velocity_lookingForPass = 0.5f * VelocityTop;
    if (isHoldingUp(carrier) && state.playerOnPitchPercentage >= 0.5f && state.teammatesAhead >= 4) {
        log(carrier, 2,
            "Player.MoveAndKick: Midfield stop and look for pass. Prev vel = {}, vel unmodified = {}, pitch percentage "
            "= {}",
            state.velocity, state.velocity_unmodified, state.playerOnPitchPercentage);
        // Nearly stops him, after the normal roll so that velocity_unmodified still holds it. The
        // later factors multiply this 0.1.
        state.velocity = 0.1f;
    }
}

// The further he has to go the more he hurries, unless play has left him far behind.
void rollOffTheBall(Player& player, float away)
{
    const float ahead = player.match_Var.aheadOfBall;
    // Applies from 5 behind the ball up to, but not including, 10 ahead of it, whatever the
    // distance to his target.
    if (hasPossession(*player.team) && ahead >= -5 && ahead < 10) {
        rollBetween(player, 0.5f * VelocityTop, VelocityTop);
    } else if (away > 40 && match().ballInPlay) {
        rollBetween(player, 0.5f, 0.85f * VelocityTop);
    } else {
        // The distance raises only the slowest possible roll: at 20 away it is 0.6 of the top, at
        // 25 it is 0.675. Distances over 40 also land here, at 0.75, while the ball is out of
        // play.
        const float urgency = away <= 10 ? 0.4f : away <= 20 ? 0.6f : away <= 30 ? 0.675f : 0.75f;
        rollBetween(player, urgency * VelocityTop, VelocityTop);
    }
}

void applyAbilities(Player& player)
{
    Player_Match_Var& state = player.match_Var;
    const Abilities* morale = player.team->match_Var.abilityMorale;
    if (Abilities::isOnFire(morale))
        state.velocity *= AbilityOnFireModifier_Velocity * morale->bonus + 1;
    if (!state.member_MatchOnly)
        return;

    const auto burstIf = [&](bool isTriggered, Special ability, float modifier) {
        if (isTriggered && hasAbility(player, ability)) {
            // A modifier of 2 with a bonus of 0.1 multiplies the speed by 1.2. The flag makes
            // spendBurst show the sprint trail.
            state.velocity *= modifier * abilityBonus(player, ability) + 1;
            player.trail_sprint_on = true;
        }
    };
    burstIf(state.wonTurnover, Special::QUICK_COUNTER, AbilityQuickCounterModifier_Velocity);
    burstIf(state.justGotPossession, Special::ACCELERATION, AbilityAccelerationModifier_Velocity);
    state.velocity *= 1 + abilityBonus(player, Special::HEADLESS_CHICKEN);
    state.velocity *= 1 + receiverBonus(player);

    const Match& current = match();
    const bool isControlled = current.playerControl == &player || current.playerControl_Client == &player;
    // Counts only for a man under a user's control, local or client, while the other side has the
    // ball.
    if (isControlled && current.playerInPossession && current.playerInPossession->team != player.team)
        state.velocity *= 1 + abilityBonus(player, Special::GEGENPRESS);
}

void slowComputerDown(Player& player)
{
    player.match_Var.velocity *= lowTierHelp(PlayerHelpSpeedModfier_League05, PlayerHelpSpeedModfier_League05_Beginner);
    if (player.isGoalkeeper() && isSparring(*player.team))
        player.match_Var.velocity *= 0.75f;
}

// A sprint, a slide or a dive lasts for one roll; a failed sprint makes that a long one.
void spendBurst(Player& player)
{
    Player_Match_Var& state = player.match_Var;
    state.velocity *= state.controlSpeedModifier;
    // The exact comparison works because dawdle stores this very constant. Setting both timers
    // alike makes doSprint refuse until the next speed roll is due.
    if (state.controlSpeedModifier == SprintModifier_Fail) {
        state.speedCheck_Timer += 0.75f;
        state.sprint_Timer = state.speedCheck_Timer;
    }

    // Tested before the trail is switched, so the log is written when the trail comes on and not
    // again while it stays on.
    if (player.trail_sprint_on && !player.trail_sprint->isEnabled()) {
        log(player, 2, "Player.MoveAndKick: sprinting = {}, new vel = {}, prev vel = {}", player.object().name,
            state.velocity, baseSpeed() * VelocityTop);
    }
    player.trail_sprint->setEnabled(player.trail_sprint_on);
    state.controlSpeedModifier = 1;
    player.trail_sprint_on = false;
}

void rollSpeed(Player& player, float distanceToTarget)
{
    if (isCarrier(player))
        rollWithBall(player);
    else
        rollOffTheBall(player, distanceToTarget);
    // Replaces the roll just made, but before the abilities, which still multiply the slowed pace.
    if (player.match_Var.slowed_Timer >= clocks::now())
        rollBetween(player, 0, 0.5f);

    applyAbilities(player);
    if (!isUsers(*player.team))
        slowComputerDown(player);
    // Must come before spendBurst, which adds 0.75 to this timer after a failed sprint; in the
    // other order the penalty would be overwritten.
    player.match_Var.speedCheck_Timer = clocks::now() + rng::real(SpeedCheckTimer_min, SpeedCheckTimer_max);
    spendBurst(player);
}

}

void updateSpeed(Player& player, float distanceToTarget)
{
    Player_Match_Var& state = player.match_Var;
    if (isRestartTaker(player)) {
        endSlide(player);
        endDive(player);
    }

    // Velocity stays 0 after he gets up or the restart is taken, until speedCheck_Timer allows a
    // new roll.
    if (isRestartTaker(player) || isDown(player)) {
        state.velocity = state.velocity_unmodified = 0;
        state.slide_direction = {};
    } else if (clocks::now() >= state.speedCheck_Timer) {
        rollSpeed(player, distanceToTarget);
    }

    // Overrides even a pace rolled in this same call.
    if (Soccer::ball->ballResetTimer > 0)
        state.velocity = 0;
}

}
