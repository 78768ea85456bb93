/*
 * Decides what a keeper does with a ball in reach and when he dives for one. handleBall looks at
 * who had the ball last: an opponent's shot goes through trySave and testGKSaveShot, while a ball
 * from his own side is mostly gathered. Saving a shot stops play for a restart from his hands;
 * missing it knocks the ball on. considerDive is a separate step with its own roll, and it changes
 * only his movement state and the credit for the shot, not possession. The lasting results are his
 * gk_Timer, the match's restart fields and the analytics.
 */
#include "ai/contests.h"
#include "ai/movement.h"
#include "ai/play.h"
#include "career/achievement_id.h"
#include "shell/globals/game_settings.h"
#include "shell/save/analytics.h"

using namespace play;

namespace {

constexpr float veryLongShot = 25;
constexpr Player::SaveModifiers againstVeryLongShot{4, 7, 10, 12};
constexpr Player::SaveModifiers againstCloseShot{-15, -8, -3, 0};
/// In practice this stands in for the modifier by the score.
constexpr int sparringKeeper = -20;

void gather(Player& keeper)
{
    // Possession comes first; the pass is then over, so no receiver may remain set. Clearing
    // gk_Timer here means that a caller who wants a delay has to set it afterwards.
    takePossession(keeper, Gain::Hands);
    match().playerReceivingPass = nullptr;
    ++Soccer::analytics.shot_GK_Saved;
    keeper.match_Var.gk_Timer = 0;
}

void gatherAndStopPlay(Player& keeper)
{
    // He becomes the carrier before play is stopped, and the restart is then given to him and his
    // side as a goal kick from the hands.
    gather(keeper);
    Match& current = match();
    current.ballInPlay = false;
    current.deadBall = DeadBall::GOAL_KICK_HAND;
    current.restartTeam = keeper.team;
    current.restartPlayer = keeper;
    countAchievement(*keeper.team, AchievementID::SAVE);
}

void parry(Player& keeper)
{
    ++Soccer::analytics.shot_GK_Missed;
    // The timer is put 0.75 seconds ahead before the ball leaves him as his side's touch.
    keeper.match_Var.gk_Timer = clocks::now() + 0.75f;
    knockOn(keeper, 4);
}

void faceOwnSidesBall(Player& keeper)
{
    // A ball slower than 10 is gathered without a roll. A faster one is rolled for with a bonus of
    // 20, so a miss is possible but made less likely.
    if (ballSpeed() < 10 || keeper.rollCompare(Attribute::GOALKEEPING, opposingQuality(keeper),
                                               Game_Settings::SaveModifier, &keeper, 0, 20)) {
        gather(keeper);
        log(keeper, 3, "Player.Update: GK saves shot!");
    } else {
        log(keeper, 3, "Player.Update: GK misses save!");
        parry(keeper);
    }
}

/// The words for the log when the shot is saved; nothing when it is not.
std::optional<std::string_view> trySave(const Player& keeper, const Player& shooter)
{
    const auto savedIf = [](bool isSaved, std::string_view words) {
        return isSaved ? std::optional(words) : std::nullopt;
    };

    // The bands are tested from the longest down. At 30 the very long modifiers apply; at 18 a
    // shooter with LONGSHOTS brings his bonus; at 18 without it, or at 10, the last case decides.
    if (Soccer::ballDistance >= veryLongShot)
        return savedIf(keeper.testGKSaveShot(againstVeryLongShot, 0), "saves shot from very long distance");
    if (Soccer::ballDistance >= 15 && hasAbility(shooter, Special::LONGSHOTS)) {
        return savedIf(keeper.testGKSaveShot(againstCloseShot, abilityBonus(shooter, Special::LONGSHOTS)),
                       "saves shot from player with LONGSHOT ability");
    }

    // After a goal nothing is saved here. Otherwise a ball slower than 5 is saved without a roll,
    // because the test on the right is then not evaluated.
    return savedIf(!Soccer::isAfterGoal() && (ballSpeed() < 5 || keeper.testGKSaveShot(againstCloseShot, 0)),
                   "saves shot");
}

void faceShot(Player& keeper, Player& shooter)
{
    // Rolled once and kept, so the log, the ratings and the outcome agree. The log comes before
    // the outcome, since both parry and gather change the gk_Timer it prints.
    const std::optional<std::string_view> save = trySave(keeper, shooter);
    log(keeper, 2,
        "Player.Update: GK {}! ball travel distance = {}, distanceFromBall = {}, distanceFromBall_Horiz = {}, ball "
        "speed "
        "= {}, shooter closest opponent dist = {}, time = {}, timer = {}, Soccer.ballPos_init = {}, ball pos = {}",
        save.value_or("misses save"), Soccer::ballDistance, keeper.match_Var.distanceFromBall,
        keeper.match_Var.distanceFromBall_Horiz, ballSpeed(), shooter.getDistanceClosestOpponent(), clocks::now(),
        keeper.match_Var.gk_Timer, Soccer::ballPos_init, Soccer::ball->getPos());
    if (!save) {
        parry(keeper);
        return;
    }

    keeper.add_MatchRating(Match_Rating::SAVE);
    shooter.add_MatchRating(Match_Rating::LOST_POSSESSION);
    gatherAndStopPlay(keeper);
}

void pickUpFromCarrier(Player& keeper)
{
    gatherAndStopPlay(keeper);
    // Has to follow gatherAndStopPlay, which sets the timer to 0 through gather.
    keeper.match_Var.gk_Timer = clocks::now() + 0.25f;
    log(keeper, 3, "Player.Update: GK picks up ball after a missed save, , time = {}, timer = {}", clocks::now(),
        keeper.match_Var.gk_Timer);
}

int roomOf(const Player& shooter)
{
    // A shooter whose closest opponent is 6 away gets 2, and one with an opponent at 2 gets 0.
    // testGKSaveShot takes this off the keeper's modifier.
    const float room = shooter.match_Var.distanceClosestOpponent;
    return room >= 7.5f ? 4 : room >= 5 ? 2 : room >= 3 ? 1 : 0;
}

bool isWorthADive(const Player& keeper)
{
    const Player_Match_Var& state = keeper.match_Var;
    // The stop timer keeps a keeper who is still recovering from diving again, as considerDive
    // sets its end with each dive.
    return match().ballInPlay && keeper.isGoalkeeper() && keeper.isInOwnGoalArea() && state.aheadOfBall <= 3 &&
           state.distanceFromBall <= 5 && clocks::now() >= state.stop_Timer_end && ballSpeed() >= 15;
}

void creditShot(const Player& keeper)
{
    // A shot is credited when the keeper dives at it, whether the dive is good or bad. A ball last
    // carried by his own side, or by no one, earns nothing.
    Player* shooter = previousCarrier();
    if (!shooter || shooter->team == keeper.team)
        return;

    shooter->add_MatchRating(Match_Rating::SHOT);
    if (isUsers(*shooter->team))
        ++Soccer::analytics.shot_Player;
}

}

void play::handleBall(Player& keeper)
{
    // A goal has been given, and the ball is only waiting to go back to the centre.
    if (Soccer::ball->ballResetTimer > 0)
        return;

    Player* previous = previousCarrier();
    const bool cameFromOpponent = previous && previous->team != keeper.team;
    // Someone already has the ball, so there is no shot to roll for. The keeper takes it only if
    // it came from an opponent and he is not the one about to restart play.
    if (match().playerInPossession) {
        if (cameFromOpponent && !isRestartTaker(keeper))
            pickUpFromCarrier(keeper);
    } else if (cameFromOpponent) {
        faceShot(keeper, *previous);
    } else {
        faceOwnSidesBall(keeper);
    }
}

bool Player::testGKSaveShot(SaveModifiers byLead, float longShotModifer) const
{
    const Match& current = match();
    // Needs a filled first entry, since the shooter is read from it without a check.
    const Player& shooter = *current.playersPrevPossession.at(0);
    const int lead = current.GetGoalDifference(*team);
    // A side that is behind is treated like a level one: a lead of -2 falls through to
    // byLead.level.
    int modifier = lead > 2    ? byLead.threeAhead
                   : lead == 2 ? byLead.twoAhead
                   : lead == 1 ? byLead.oneAhead
                               : byLead.level;
    const auto note = [&](int priority, std::string_view step) {
        Debug_Log::Out(priority, "Player.testGKSaveShot: {}, tempModifier = {}", step, modifier);
    };
    note(2, "goal difference");

    // Comes before the adjustments below, which still count on top of the value set here.
    if (isSparring(*team)) {
        modifier = sparringKeeper;
        note(3, "AI practice keeper");
    }
    // Room matters only from close in: a modifier of -8 against a shooter with 6 of space becomes
    // -10.
    if (current.type != Football::Match_Type::PRACTICE_UNOPPOSED && Soccer::ballDistance < 15) {
        modifier -= roomOf(shooter);
        note(2, "shooter in the open");
    }
    if (isUsers(*team) && !current.match_in_Penalties) {
        modifier -= Game_Settings::ScoreAIModifier;
        note(2, "AI increased chance of scoring");
    }
    if (receiverBonus(shooter) > 0) {
        longShotModifer += receiverBonus(shooter);
        Debug_Log::Out(
            2, "Player.testGKSaveShot: Receiver special ability increased chance of scoring, longShotModifer = {}",
            longShotModifer);
    }
    if (isPenalties()) {
        modifier -= 10;
        note(2, "Penalty shoot-out - penalties more likely to go in");
    }

    // Bonuses scale the shooter's attribute, whereas the modifier goes into the keeper's roll. A
    // bonus of 0.25 on a shooting of 70 gives 87.5, cut to 87.
    const int shot = maths::truncateToInt((longShotModifer + 1) * shooter.getAttribute(Attribute::SHOOTING));
    return rollCompare(Attribute::GOALKEEPING, shot, Game_Settings::SaveModifier, this, 0, modifier);
}

void play::considerDive(Player& keeper)
{
    if (!isWorthADive(keeper))
        return;

    Player_Match_Var& state = keeper.match_Var;
    const float shotLength = Soccer::ball->ballDistanceToGoal();
    // From 25 or more the dive is good without a roll, so testGKDiveShot is asked only about
    // shorter shots.
    const bool isGood = shotLength >= veryLongShot || keeper.testGKDiveShot();
    const float recovery = isGood ? rng::real(0.5f, 1) : rng::real(0.75f, 1.5f);

    state.goingForBall = true;
    // Set for a bad dive too. It also stops considerKick from choosing a kick and adds 1000 to his
    // score in suitabilityOf.
    state.gk_Dive_AttemptMade = true;
    state.gk_Dive = isGood;
    state.gk_DiveBad_Offset = 0;
    state.controlSpeedModifier = isGood ? Game_Settings::GKDiveModifier_Success : Game_Settings::GKDiveModifier_Fail;
    state.speedCheck_Timer = 0;
    // The stop begins after 0.25 seconds, and the shortest recovery is 0.5, so its start lies
    // before its end.
    state.stop_Timer_start = clocks::now() + 0.25f;
    state.stop_Timer_end = clocks::now() + recovery;

    log(keeper, 2,
        "Player.MoveAndKick: GK diving towards ball. Ball velocity = {}, ballDistanceToGoal = {}, GK_successful = {}, "
        "GK_recovery = {}, Dive speed modifier = {}",
        ballSpeed(), shotLength, isGood ? "True" : "False", recovery, state.controlSpeedModifier);
    creditShot(keeper);
}

bool Player::testGKDiveShot() const
{
    int modifier = Game_Settings::GKDiveModifier;
    if (isSparring(*team))
        modifier -= 15;
    // Penalties help the dive by 5, while testGKSaveShot takes 10 off the save: he gets across
    // more often but holds fewer.
    if (isPenalties()) {
        Debug_Log::Out(3, "Player.testGKDiveShot: GK velocity = {}", match_Var.velocity);
        modifier += 5;
    }
    return rollCompare(Attribute::GOALKEEPING, opposingQuality(*this), Game_Settings::SaveModifier, this, 0, modifier);
}
