/*
 * Decides in a footballer's turn whether he can play the ball, and carries out what follows.
 * contendForBall() sorts the cases: a keeper's hands come first, then a tackle on an opposing
 * carrier, then the control of a loose ball. A ball under control goes through takePossession(),
 * the one place here that installs a new carrier, while a failed touch spills it. Timers on the
 * footballer and the ball keep him from trying again too soon.
 */
#include "ai/contests.h"
#include "ai/play.h"
#include "career/achievement_id.h"
#include "match/ball/kick_order.h"
#include "shell/events.h"
#include "shell/globals/game_settings.h"
#include "squad/abilities_manager.h"
#include "squad/member.h"

namespace play {

namespace {

bool canUseHands(const Player& player)
{
    const Player_Match_Var& state = player.match_Var;
    // A diving keeper is measured over the ground alone: a ball 2.5 above him and 1 away is about
    // 2.7 off, yet his dive reaches it.
    const bool isInReach =
        state.distanceFromBall < reach || (state.gk_Dive_AttemptMade && state.distanceFromBall_Horiz < reach);
    return player.isGoalkeeper() && isInReach && player.isInOwnGoalArea() &&
           (clocks::now() >= state.gk_Timer || isRestartTaker(player));
}

bool canUseFeet(const Player& player)
{
    const Player_Match_Var& state = player.match_Var;
    const bool isFree = clocks::now() >= std::max(state.noPossession_Timer, Soccer::ball_InPossession_Timer);
    // The taker of a dead ball needs neither the timers nor the distance, but offside still bars
    // him.
    return !state.isOffside && (isRestartTaker(player) || (isFree && state.distanceFromBall < reach));
}

void releaseBall(Player& carrier)
{
    // Reads the carrier, so it has to run before the match lets go of him.
    Player::storeLastPlayerInPossession();
    match().releaseBall();
    Soccer::ClearKickOrders();
    carrier.match_Var.positionLastDribbleCheck = {};
    carrier.match_Var.dribbleCheckCount = 0;
}

void rewardThroughBall(Player& passer, Player& receiver)
{
    passer.add_MatchRating(Match_Rating::THROUGH_BALL, receiver.position());
    countAchievement(*receiver.team, AchievementID::THROUGH_BALL);
    if (hasAbility(receiver, Special::RECEIVER)) {
        receiver.match_Var.member_MatchOnly->match_Var.specialAbility_Receiver_Bonus =
            abilityBonus(receiver, Special::RECEIVER);
    }
}

void collect(Player& player)
{
    Player* previous = previousCarrier();
    const bool isPass = previous && previous != &player && previous->team == player.team;
    if (previous && previous->team != player.team)
        previous->add_MatchRating(Match_Rating::LOST_POSSESSION);
    if (isPass && match().playerReceivingPass != &player && Ball::isThroughBall(player))
        rewardThroughBall(*previous, player);

    takePossession(player, Gain::LooseBall);
    if (isPass)
        previous->add_MatchRating(Match_Rating::PASS, previous->position());
    // Cleared last, because the through-ball test above compares with it.
    match().playerReceivingPass = nullptr;
}

void miscontrol(Player& player)
{
    player.add_MatchRating(Match_Rating::MIS_CONTROL);
    spill(player, 2.5f);
    stumble(player, 0.1f);
    // Spares him a second roll: controlLooseBall() lets him collect at once while the count is
    // above 0, which lasts until he takes a loose ball or is 5 away.
    ++player.match_Var.missedBall_count;
    Team::resetSpeedAllPlayers();
}

void controlLooseBall(Player& player)
{
    // On a first try, a ball at speed 12 and height 1 needs a roll, and at speed 30 it passes him
    // by. After a miss neither speed nor height matters.
    const float speed = ballSpeed();
    if (speed < 2 || !match().ballInPlay || player.match_Var.missedBall_count > 0) {
        collect(player);
    } else if (Soccer::ball->getPos().y <= 1.5f && speed < 25) {
        if (player.rollCompare(Attribute::SKILL, opposingQuality(player), Game_Settings::ControlModifier, &player, 0,
                               5))
            collect(player);
        else
            miscontrol(player);
    }
}

void delayNextKick(const Player& carrier)
{
    // The taker of a penalty has been given a longer wait already.
    const float earliest = match().deadBall == DeadBall::PENALTY ? Soccer::kick_Check_Timer : 0;
    Soccer::kick_Check_Timer = std::max(carrier.kickTimerAI(), earliest);
}

void flick(const Player& player, Vec3 from, Vec3 to, float modifier)
{
    Soccer::ball->onFlick(from, to, modifier, false, false, false);
    match().teamLastTouched = player.team;
}

}

void contendForBall(Player& player)
{
    if (canUseHands(player)) {
        handleBall(player);
    } else if (!canUseFeet(player)) {
        if (isCarrier(player))
            releaseBall(player);
        if (player.match_Var.distanceFromBall >= 5)
            player.match_Var.missedBall_count = 0;
    } else if (Player* carrier = match().playerInPossession.get()) {
        if (carrier->team != player.team)
            tackle(player, *carrier);
    } else {
        controlLooseBall(player);
    }
}

void takePossession(Player& player, Gain how)
{
    Match& current = match();
    // Must run while the loser is still the carrier, since both calls work on him. A tackle
    // therefore requires a carrier.
    if (how == Gain::Tackle) {
        stumble(*current.playerInPossession, 1);
        Player::storeLastPlayerInPossession();
        current.timeLastTackle = clocks::now();
    }

    Soccer::ball->ball_roll = false;
    Soccer::ball->halt();
    Soccer::ClearKickOrders();
    current.playerInPossession = player;
    if (how != Gain::Hands) {
        delayNextKick(player);
        Abilities::checkTurnover_QuickCounter(*player.team);
    }
    current.teamInPossession = player.team;

    player.match_Var.positionLastDribbleCheck = player.position();
    player.match_Var.justGotPossession = true;
    if (how == Gain::LooseBall)
        player.match_Var.missedBall_count = 0;

    if (Player* previous = previousCarrier())
        Abilities_Manager::clearReceiverBonus(previous);
    // Sent once carrier and side are set, so that listeners find the new state.
    Event_Manager::GetPossession.broadcast();
    Team::resetSpeedAllPlayers();
}

void stumble(Player& player, float seconds)
{
    // Replaces a longer wait instead of keeping it.
    player.match_Var.noPossession_Timer = player.match_Var.slowed_Timer = clocks::now() + seconds;
}

void freeControl()
{
    match().playerControlTimer = match().playerControlTimer_Client = 0;
}

void knockOn(Player& player, float modifier)
{
    const Vec3 run = player.match_Var.movementVector;
    // The two points lie on a line from the origin, not at his place on the pitch: a run of (1, 0,
    // 2) gives (1, 0, 2) to (10, 0, 20), which points along the run.
    flick(player, run, run * 10.0f, modifier);
}

void spill(Player& player, float modifier)
{
    const Vec3 away{drawWhole(-10, 9), drawWhole(-10, 9), 0};
    flick(player, player.position(), player.position() + away, modifier);
}

}
