/*
 * Turns a tap or swipe into a sprint, a kick or a slide tackle. ActOnGesture passes on the local
 * user's gesture, while a guest's reaches OnTap or OnSwipe with `MP_Client` set. Possession picks
 * who acts: the side's carrier if it has one, otherwise the footballer it controls.
 * UpdateSprintTimers separately ages the list of recent sprints.
 */
#include "match/gestures/user_actions.h"

#include "ai/player.h"
#include "engine/core/clocks.h"
#include "match/ball/ball.h"
#include "match/gestures/game_controls.h"
#include "match/match.h"
#include "shell/debug_log.h"
#include "shell/globals/global_vars.h"
#include "squad/member.h"
#include "squad/team.h"

namespace Soccer {
namespace {

/// A rest this long forgives every sprint; otherwise each counts for `sprintMemory` seconds.
constexpr float sprintRest = 2;
constexpr float sprintMemory = 4;

// Gives null both for an empty reference and for a footballer of the other side, so callers need
// only one test. The reference is tested before its team is read.
Player* ifOnSide(const Ref<Player>& player, bool isGuest)
{
    return player && player->team == (isGuest ? teamOpponent : teamPlayer) ? player.get() : nullptr;
}

Player* carrierOf(bool isGuest)
{
    // `matchCurrent` is used untested, so a match or practice must exist before a gesture gets
    // here.
    return ifOnSide(matchCurrent->playerInPossession, isGuest);
}

Player* controlledBy(bool isGuest)
{
    return ifOnSide(isGuest ? matchCurrent->playerControl_Client : matchCurrent->playerControl, isGuest);
}

void slide(Player& tackler, Vec3 direction)
{
    tackler.doSlideTackle(direction, 1 + abilityBonus(tackler, Football::Special::SLIDER));
}

}

void OnTap(bool MP_Client)
{
    Player* carrier = carrierOf(MP_Client);
    if (Player* runner = carrier ? carrier : controlledBy(MP_Client))
        runner->doSprint(true);
}

void OnSwipe(bool MP_Client, Vec3 MP_Client_touchStart, Vec3 MP_Client_touchEnd)
{
    const std::vector<Vec3>& path = Game_Controls::gestureSwipe.touches;
    const bool isKick = carrierOf(MP_Client) && ball;
    // The swipe record is the local user's: a guest's kick has no curl, and his slide does not end the host's.
    if (!MP_Client || isKick)
        Game_Controls::lastSwipeIsKick = false;
    // By now the old curl has been ended, even if the path proves empty. Without this return,
    // `front()` and `back()` would read an empty vector. A guest needs no path, because his two
    // points come as arguments.
    if (!MP_Client && path.empty())
        return Debug_Log::Out(
            3, Debug_Log::RED,
            "Soccer.OnSwipe: Warning! Trying to swipe but Game_Controls.gestureSwipe.touches.Count is zero!");

    const Vec3 from = MP_Client ? MP_Client_touchStart : path.front();
    const Vec3 to = MP_Client ? MP_Client_touchEnd : path.back();
    if (isKick) {
        // Must come after `lastSwipeIsKick` is cleared above and before the flick that it is to
        // bend.
        if (!MP_Client)
            Game_Controls::beginCurl();
        ball->onFlick(from, to, 1, false, true, true);
    } else if (Player* tackler = controlledBy(MP_Client)) {
        slide(*tackler, to - from);
    }
}

void ActOnGesture()
{
    // A tap wins if both flags are set in the same frame.
    if (Game_GlobalVar::gestureTap)
        OnTap(false);
    else if (Game_GlobalVar::gestureSwipe)
        OnSwipe(false);
}

void UpdateSprintTimers()
{
    if (Sprints_Timer_LastSprint <= Sprints_Timer - sprintRest)
        Sprints_Player.clear();
    // Drops at most one sprint a call, the oldest. With sprints at 10, 11.5 and 13, the first goes
    // once the clock passes 14, and the others stay.
    if (!Sprints_Player.empty() && Sprints_Player.front() < Sprints_Timer - sprintMemory)
        Sprints_Player.erase(Sprints_Player.begin());
    // A pause adds nothing to the clock, so it does not count as rest.
    if (!Game_GlobalVar::gamePaused)
        Sprints_Timer += clocks::frameTime();
}

}
