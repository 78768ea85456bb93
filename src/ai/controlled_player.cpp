/*
 * Picks the footballer a side controls while it does not have the carrier.
 * Team::assignControlledPlayer drops the choice, gives it to the receiver of a pass, or has the
 * whole side scored by suitabilityOf, where the lowest score wins. Each hand-over starts a wait on
 * the timer, which keeps control from jumping about. The user's side and the other side have
 * separate choices and timers in the match, and on a server the result is then written to the
 * shared match.
 */
#include "ai/play.h"
#include "match/gestures/game_controls.h"
#include "network/mp_match.h"
#include "network/session.h"
#include "shell/globals/game_settings.h"
#include "shell/globals/global_vars.h"

using namespace play;

namespace {

// Standing where the ball is heading counts for a footballer, and so does gaining on it.
float approachScore(const Player& player)
{
    // Both factors run along z, so equal signs mean the ball is moving to his end. If he stands 6
    // further on and has gained 0.2 since the previous distance, he scores -6 - 0.5 = -6.5.
    const float towardsHim = player.position().z - Soccer::ball->getPos().z;
    const bool isInItsPath = towardsHim * Soccer::ball->rigid_body->velocity.z > 0;
    const float gained = player.match_Var.distanceFromBall_Horiz_prev - player.match_Var.distanceFromBall_Horiz;
    return (isInItsPath ? -std::abs(towardsHim) : 0) - gained * (gained > 0 ? 2.5f : 0.5f);
}

float goalSideScore(float aheadOfBall)
{
    // At -3 he gains 8, at -7 he gains 4, at -15 he gains 2 and at -30 nothing. From 8 in front of
    // the ball, his whole lead counts against him.
    if (aheadOfBall >= 0)
        return aheadOfBall >= 8 ? aheadOfBall : 0;
    return aheadOfBall >= -5 ? -8 : aheadOfBall >= -10 ? -4 : aheadOfBall >= -20 ? -2 : 0;
}

// The lower, the better he is placed to go for the ball.
float suitabilityOf(const Player& player)
{
    const Player_Match_Var& state = player.match_Var;
    const bool attacks = hasPossession(*player.team);

    float score = 3 * state.distanceFromBall;
    if (attacks && previousCarrier() == &player)
        score += 5;
    if (state.goingForBall)
        score -= 3;
    if (player.isGoalkeeper())
        score += 5;
    if (state.distanceFromBall_Horiz < 20)
        score += approachScore(player) + (attacks ? 0 : goalSideScore(state.aheadOfBall));
    // Outweighs the other terms at ordinary distances, so a footballer committed to a slide or a
    // dive falls behind his teammates.
    if (state.slide || state.gk_Dive_AttemptMade)
        score += 1000;
    return score;
}

void handControlTo(const Ref<Player>& player, Ref<Player>& choice, float& timer)
{
    choice = player;
    timer = clocks::now() + Game_Settings::WaitBeforeChangePlayerControlled;
}

bool playsFor(const Ref<Player>& player, const Team& team)
{
    return player && player->team.get() == &team;
}

void tellGuest(const Team& team, const Ref<Player>& choice)
{
    MP_Match& shared = *Soccer::match_MP;
    const Ref<Player>& carrier = match().playerInPossession;
    const int carriersSlot = playsFor(carrier, team) ? carrier->match_Var.index : -1;
    // For the guest the sides are swapped: the user's side here is his opposition, and he is told
    // only its carrier. A slot of -1 means that this side has none.
    if (isUsers(team)) {
        shared.index_player_possession_clientOpposition = carriersSlot;
        return;
    }

    shared.index_player_possession_client = carriersSlot;
    if (choice)
        shared.index_player_controlled_client = choice->match_Var.index;
}

}

void Team::assignControlledPlayer()
{
    Match& current = match();
    Ref<Player>& choice = isUsers(*this) ? current.playerControl : current.playerControl_Client;
    float& timer = isUsers(*this) ? current.playerControlTimer : current.playerControlTimer_Client;
    const auto mayChange = [&] { return clocks::now() >= timer; };

    if ((choice && !choice->match_Var.onPitch) ||
        (hasPossession(*this) && playsFor(current.playerInPossession, *this))) {
        // The timer is left alone, so the next choice may still have to wait.
        choice = nullptr;
    } else if (playsFor(current.playerReceivingPass, *this) && choice != current.playerReceivingPass) {
        if (mayChange())
            handControlTo(current.playerReceivingPass, choice, timer);
    } else if (!match_Var.playersByDistance.empty() && match_Var.playersByDistance.front()) {
        // A gesture under way is meant for the footballer it began on.
        if (choice && (Game_Controls::TestMouseDrag() || Game_GlobalVar::gestureSwipe))
            return;
        if (mayChange())
            chooseBySuitability(choice, timer);
        // Reached with no choice when no challenger passed the threshold. A hand-over just made
        // has filled the choice, so it is not overwritten here.
        if (!choice && mayChange())
            handControlTo(match_Var.playersByDistance.front(), choice, timer);
    }

    if (Soccer::isServer && Soccer::match_MP)
        tellGuest(*this, choice);
}

void Team::chooseBySuitability(Ref<Player>& choice, float& timer)
{
    int best = -1;
    float suitability = 0;
    for (int slot = 0; slot < std::ssize(match_Var.players); ++slot) {
        const Player* player = match_Var.players[slot].get();
        if (!player || !player->match_Var.onPitch)
            continue;

        const float score = suitabilityOf(*player);
        // The slot chosen last is no candidate; its score is the mark that the best of the others
        // must beat.
        if (slot == bestPlayerSuitability_Prev) {
            suitability_prev = score;
        } else if (best < 0 || score < suitability) {
            best = slot;
            suitability = score;
        }
    }

    if (best >= 0 && suitability <= suitability_prev * Game_Settings::ChangePlayerThreshold) {
        bestPlayerSuitability_Prev = best;
        handControlTo(match_Var.players[best], choice, timer);
    }
}
