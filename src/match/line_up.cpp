/*
 * Decides which footballers take part and applies that to their objects, their texts, the ball and
 * the circles. GetPlayersForPractice turns the match type or the shoot-out into one flag per slot,
 * and ShowPlayers reads those flags to set `onPitch`. That field then governs the distance to the
 * ball and whose mesh HideAllPlayersMesh touches. The ForcePlayer functions stand apart and put a
 * whole side into one pose.
 */
#include "match/line_up.h"

#include "ai/player.h"
#include "match/ball/ball.h"
#include "match/markers.h"
#include "match/match.h"
#include "presentation/footballer/player_text.h"
#include "presentation/footballer/rig.h"
#include "presentation/shapes/shape.h"
#include "presentation/shapes/shape_dashed.h"
#include "shell/debug_log.h"
#include "squad/team.h"

#include <algorithm>

using Football::Match_Type;

namespace Soccer {
namespace {

// Negative, so it can never equal a slot number.
constexpr int everyone = -1;

/// Who takes part in a practice: one slot of each side, or `everyone`.
struct LineUp {
    Match_Type type;
    int own;
    int other;
};

// Slots count from 0. In PRACTICE_TACKLING the user's side keeps only slot 10 and the other side
// only slot 2. A type without a row here is an ordinary match, in which everyone plays.
constexpr LineUp lineUps[] = {
    {Match_Type::PRACTICE_UNOPPOSED, everyone, 0},
    {Match_Type::PRACTICE_OPPOSED, everyone, everyone},
    {Match_Type::PRACTICE_PENALTIES, 10, 0},
    {Match_Type::PRACTICE_TACKLING, 10, 2},
    {Match_Type::DEBUG_SAVES, 0, 10},
    {Match_Type::DEBUG_OPPOSITION, 2, everyone},
};

std::array<bool, 11>& flagsOf(const Team& team)
{
    return isUsers(team) ? teamPlayer_visible : teamOpponent_visible;
}

void measureToBall(Player& player)
{
    Player_Match_Var& state = player.match_Var;
    // Saved before the new distance overwrites it, so that the two can be compared.
    state.distanceFromBall_Horiz_prev = state.distanceFromBall_Horiz;
    if (state.onPitch && ball) {
        const Vec3 offset = ball->getPos() - player.position();
        state.distanceFromBall = length(offset);
        state.distanceFromBall_Horiz = length(toKickPlane(offset));
    } else {
        state.distanceFromBall = state.distanceFromBall_Horiz = Player_Match_Var::outOfSight;
    }
}

/// Stops the side's animations and gives each visible footballer `pose`; none leaves him standing idle.
void forcePose(Team& team, void (Player_Rig_script::*pose)())
{
    for (std::size_t slot = team.match_Var.players.size(); slot-- > 0;) {
        const Ref<Player>& player = team.match_Var.players[slot];
        if (!player)
            continue;

        // Reset for hidden footballers too, while the rig below is touched only if it is shown.
        player->playerAnimDontUpdateFrame = 0;
        if (!player->isShown())
            continue;
        player->playerRigScript->ResetAnims(pose == nullptr);
        if (pose)
            (*player->playerRigScript.*pose)();
    }
}

}

bool GetPlayersForPractice(const Team& team)
{
    const Match* match = matchCurrent.get();
    // Without a match the flags stay as they were, and ShowPlayers goes by them.
    if (!match)
        return true;

    const LineUp* lineUp = std::ranges::find(lineUps, match->type, &LineUp::type);
    const bool isPractice = lineUp != std::end(lineUps);
    const int onlySlot = !isPractice ? everyone : isUsers(team) ? lineUp->own : lineUp->other;

    int slot = 0;
    for (const Ref<Player>& player : team.match_Var.players) {
        // In a shoot-out the taker and the goalkeeper replace whatever the table says. The test of
        // `player` matters because an empty slot would otherwise equal an unset taker and be
        // flagged.
        flagsOf(team)[slot] = match->match_in_Penalties
                                  ? player && (player == match->penalty_taker || player == match->penalty_goalkeeper)
                                  : onlySlot == everyone || onlySlot == slot;
        ++slot;
    }
    return isPractice || match->match_in_Penalties;
}

void ShowPlayers(Team& team, bool active)
{
    const bool isSelective = GetPlayersForPractice(team);
    for (const Ref<Player>& player : team.match_Var.players) {
        if (!player)
            return;

        // The flags were filled by position in `players` but are read by `index`, so the two must
        // agree. An index outside 0 to 10 makes `at` throw.
        const bool takesPart = active && (!isSelective || flagsOf(team).at(player->match_Var.index));
        player->match_Var.onPitch = takesPart;
        player->object().setActive(takesPart);
        if (player->playerText)
            player->playerText->object().setActive(takesPart);
        if (active)
            player->showPlayer(true);
        // Has to follow the change of `onPitch`, since a footballer who is off the pitch gets
        // `outOfSight` for both distances.
        measureToBall(*player);
    }
}

void ShowOnPitchPlayers(bool active)
{
    for (const TeamPtr& team : {teamPlayer, teamOpponent}) {
        if (team)
            ShowPlayers(*team, active);
    }
    // Acts only on a change, so showing a ball that is already shown does not put out its fire.
    if (ball && ball->isShown() != active) {
        ball->object().setActive(active);
        ball->stopFire();
    }
    // Both circles are used untested, so CreateMarkers must have run before this.
    circle_Possession->object().setActive(active);
    circle_TacklerDashed->object().setActive(active);
}

void HideAllPlayersMesh(bool hide)
{
    for (const TeamPtr& team : {teamPlayer, teamOpponent}) {
        if (!team)
            continue;
        for (const Ref<Player>& player : team->match_Var.players) {
            // Goes by the `onPitch` that ShowPlayers last set; the others keep their mesh as it
            // is.
            if (player && player->match_Var.onPitch)
                player->stopDrawPlayerMesh(hide);
        }
    }
}

void ForcePlayerIdle(Team& team)
{
    Debug_Log::Out(2, Debug_Log::YELLOW, "Soccer.ForcePlayerIdle: force players idle - team = {}", team.name);
    forcePose(team, nullptr);
}

void ForcePlayerCelebrate(Team& team)
{
    Debug_Log::Out(2, Debug_Log::YELLOW, "Soccer.ForcePlayerCelebrate: force players celebrate - team = {}", team.name);
    forcePose(team, &Player_Rig_script::Celebrate);
}

void ForcePlayerSad(Team& team)
{
    Debug_Log::Out(2, Debug_Log::YELLOW, "Soccer.ForcePlayerSad: force players sad - team = {}", team.name);
    forcePose(team, &Player_Rig_script::Sad);
}

}
