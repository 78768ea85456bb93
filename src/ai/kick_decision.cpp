/*
 * Lets the computer's carrier choose between a shot, a pass, a cross, a long kick and keeping the
 * ball. considerKick first gathers his passing options, then waits for a shared timer, and hands
 * over to a Decision made for that one look. The Decision draws a roll and takes the first case
 * that fits, with separate cases for open play and restarts. The choice itself is carried out by
 * the Player::AI_get functions, which only store where the ball is to go.
 */
#include "ai/movement.h"
#include "ai/pass_options.h"
#include "ai/play.h"
#include "match/ball/kick_order.h"
#include "network/session.h"
#include "shell/globals/game_settings.h"
#include "shell/globals/global_vars.h"
#include "shell/save/save_settings.h"

namespace play {

namespace {

/// One look up by the computer's carrier. A single roll from 0 to 100 decides what he has a mind to do.
class Decision {
public:
    explicit Decision(Player& carrier) : carrier_(carrier), state_(carrier.match_Var), roll_(rng::whole(0, 100))
    {
        // Holding up moves him from shooting to passing: a roll of 40 becomes 60 and reaches
        // tryPass, while only 16 or less stays under the 25 for a shot. The cap keeps the roll
        // within 100.
        if (isHoldingUp(carrier))
            roll_ = std::min(maths::truncateToInt(roll_ * 1.5f), 100);
    }

    void inOpenPlay()
    {
        // The order matters, since position comes before the roll: a carrier near goal with one
        // opponent ahead shoots whatever he rolled. If none of the first three cases fits, a roll
        // from 25 to 59 means that he keeps the ball.
        if (carrier_.isGoalkeeper() && hasFewOptions())
            because("Long Kick - Goalkeeper Clearance").AI_getLongKickTowards(true);
        else if (isUnderPressureAtTheBack())
            clear();
        else if (state_.opponentsAhead <= 1 && state_.distanceToGoal < 20)
            takeEasyShot();
        else if (roll_ < 25)
            tryShot();
        else if (roll_ >= 60)
            tryPass();
    }

    void atRestart()
    {
        const Match& current = match();
        const bool isComputers = current.restartPlayer && current.restartPlayer->team == Soccer::teamOpponent;
        if (isComputers && current.deadBall == DeadBall::PENALTY) {
            carrier_.AI_getShootAt(0);
        } else if (current.deadBall == DeadBall::GOAL_KICK_HAND && hasFewOptions()) {
            // With few options he holds on to the ball until the restart has lasted more than 3 or
            // nobody is within 10 of him. Until then this branch orders nothing.
            if (current.restartTime > 3 ||
                std::min(state_.distanceClosestOpponent, state_.distanceClosestTeammate) >= 10)
                carrier_.AI_getLongKickTowards(true);
        } else if ((current.deadBall == DeadBall::GOAL_KICK && hasFewOptions()) || hasNoOptions()) {
            // With both lists empty a pass could not find a target, so any restart that gets this
            // far goes long.
            carrier_.AI_getLongKickTowards(true);
        } else if ((current.deadBall == DeadBall::CORNER && roll_ <= 89) || isStuckAtTheEndLine()) {
            // A corner is crossed on a roll up to 89. Higher rolls go on to the pass below, unless
            // he is near the touchline without a good option.
            carrier_.AI_getCross();
        } else {
            carrier_.AI_getTeammatePassTo(1, false);
        }
    }

private:
    Player& because(std::string_view reason) const
    {
        log(carrier_, 2, "Player.MoveAndKick: {}", reason);
        return carrier_;
    }

    bool hasFewOptions() const { return state_.teammates_PassGood.size() <= 7; }
    bool hasNoOptions() const { return state_.teammates_PassGood.empty() && state_.teammates_PassBad.empty(); }
    bool isStuckAtTheEndLine() const { return carrier_.isNearTouchline() && state_.teammates_PassGood.empty(); }

    bool isUnderPressureAtTheBack() const
    {
        const int mates = Soccer::getNumberNearbyTeammates();
        // The cast keeps the fraction: two opponents to three mates give 0.67 and count as
        // pressure, one to three gives 0.33 and does not. Without a mate nearby the ratio is set
        // to 0, which avoids a division by zero and counts as pressure too.
        const float crowding = mates >= 1 ? static_cast<float>(Soccer::getNumberNearbyOpposition()) / mates : 0;
        return (crowding == 0 || crowding > 0.5f) && roll_ <= 89 && state_.playerOnPitchPercentage <= 0.3333f;
    }

    void clear()
    {
        // Only rolls up to 89 get here, so 0 to 24 go long and 25 to 89 medium.
        const bool isLong = roll_ < 25;
        because(isLong ? "Long Kick - Clearance" : "Medium Kick - Clearance").AI_getLongKickTowards(isLong);
    }

    void takeEasyShot()
    {
        if (carrier_.isTooWideToShoot())
            because("too wide to shoot, pass").AI_getTeammatePassTo(1, false);
        else
            because("Shoot - easy shot").AI_getShootAt(5);
    }

    void tryShot()
    {
        // With fewer than three teammates ahead he tries from just under 30, otherwise from just
        // under 20. Out of range he does nothing, as this roll does not lead on to a pass.
        if (state_.distanceToGoal >= (state_.teammatesAhead < 3 ? 30 : 20))
            return;

        if (!carrier_.isTooWideToShoot())
            because("Shoot - normal shot").AI_getShootAt(0);
        else if (isStuckAtTheEndLine())
            because("cross ball").AI_getCross();
        else
            because(carrier_.isNearTouchline() ? "cross ball" : "too wide to shoot, pass")
                .AI_getTeammatePassTo(1, false);
    }

    bool seesAPass(int bonus) const
    {
        // Each call rolls afresh, so a second look can succeed where the first failed. The user's
        // pass length setting scales the chance, and holding up raises the modifier by half.
        const float modifier = Game_Settings::PassLengthAIModifier * (isHoldingUp(carrier_) ? 1.5f : 1);
        return carrier_.rollCompare(Attribute::PASSING, opposingQuality(carrier_),
                                    modifier * Soccer::saveSettings.setting_PassLength, &carrier_, 0, bonus);
    }

    void tryPass()
    {
        if (!seesAPass(5))
            improvise();
        else if (isStuckAtTheEndLine())
            because("Cross Ball - no passes available").AI_getCross();
        else if (state_.teammatesAhead > Game_Settings::passBackTeammatesAhead)
            because("Pass - normal pass").AI_getTeammatePassTo(1, false);
        else
            because("Pass Forwards - normal pass").AI_getTeammatePassTo(1, true);
    }

    // He saw no pass. With a second look he keeps his head, and mostly the ball; without it he passes anyway.
    void improvise()
    {
        // Near the touchline he crosses whatever this roll says. Elsewhere, success means he keeps
        // the ball, except that a roll of 95 or more with three or more ahead sends it long.
        const bool keepsHisHead = seesAPass(0);
        const bool fewAhead = state_.teammatesAhead < 3;
        if (carrier_.isNearTouchline())
            because("Cross Ball - Fail pass check").AI_getCross();
        else if (!keepsHisHead)
            because(fewAhead ? "Pass Forwards - Fail pass check" : "Pass - Fail pass check")
                .AI_getTeammatePassTo(0.75f, fewAhead);
        else if (roll_ >= 95 && !fewAhead)
            because("Long Kick - Fail pass check").AI_getLongKickTowards(true);
    }

    Player& carrier_;
    // A reference, so the pass lists are read as they stand when a case is tested.
    const Player_Match_Var& state_;
    int roll_;
};

}

bool considerKick(Player& carrier)
{
    // The good list comes first because the bad one leaves out whoever is already on it. Both are
    // gathered before the early return, even when no kick will be chosen.
    Soccer::getGoodTeammatesAvailable(carrier.match_Var.teammates_PassGood);
    Soccer::getBadTeammatesAvailable(carrier.match_Var.teammates_PassBad);
    if (Soccer::isServer || isUsers(*carrier.team) || clocks::now() < Soccer::kick_Check_Timer ||
        carrier.match_Var.gk_Dive_AttemptMade)
        return false;

    // Set before the choice, so a look that ends without a kick also uses up the wait.
    Soccer::kick_Check_Timer = carrier.kickTimerAI();
    Decision decision(carrier);
    if (Game_GlobalVar::debug && Game_GlobalVar::testAIPassing) {
        carrier.AI_getTeammatePassTo(1, false);
        return true;
    }

    if (match().ballInPlay)
        decision.inOpenPlay();
    else
        decision.atRestart();
    // False even when a kick was ordered; the result does not tell a caller whether there is one.
    return false;
}

}
