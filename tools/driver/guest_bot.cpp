/*
 * Plays the guest's side of a two-player match by simple rules. `playAsGuest` looks at who has the
 * ball, makes at most one gesture, and lets 0.6 to 1.4 s of frames pass before it looks again. It
 * needs a current match from the start, and stops early once the host's state says that the match
 * is over.
 */
#include "driver/guest_bot.h"

#include "ai/player.h"
#include "driver/bot.h"
#include "driver/hands.h"
#include "engine/core/clocks.h"
#include "engine/core/random.h"
#include "match/ball/ball.h"
#include "match/match.h"
#include "network/mp_match.h"
#include "network/session.h"
#include "shell/helpers/geometry.h"
#include "squad/team.h"

namespace driver {
namespace {

using Football::Game_State;

constexpr float shootingRange = 24;
constexpr float slidingRange = 4;

// Relies on the order of the states: done means from MATCH_OVER_INIT up to, but not including,
// MP_HOST_INIT.
bool isHostDone()
{
    return Soccer::match_MP && Soccer::match_MP->Game_State >= Game_State::MATCH_OVER_INIT &&
           Soccer::match_MP->Game_State < Game_State::MP_HOST_INIT;
}

void attack(rng::Stream& luck)
{
    // The goal lies at the end where the opponent's first player stands: a z of -45 makes its y
    // negative.
    const Vec2 goal{0, std::copysign(Football::pitchBounds.yMax(), Team::TeamOpponent_list[0]->position().z)};
    const Vec2 way = goal - Game_GlobalFunc::convertToVector2(Soccer::ball->getPos());
    if (length(way) < shootingRange)
        swipeOnPitch(way, 900);
    else
        swipeOnPitch(way + Vec2(luck.real(-20, 20), 0), 400);
}

void defend(const Player& tackler)
{
    const Vec2 way = Game_GlobalFunc::convertToVector2(Soccer::ball->getPos() - tackler.position());
    if (length(way) < slidingRange)
        swipeOnPitch(way, 400);
    else
        tapOnPitch();
}

}

void playAsGuest(float seconds)
{
    // The seed is fixed, so each run draws the same sequence of numbers.
    rng::Stream luck(2);
    for (const float end = clocks::now() + seconds; !isHostDone() && clocks::now() < end;) {
        const Match& match = *Soccer::matchCurrent;
        if (Soccer::ball && match.playerInPossession && match.playerInPossession->team == Soccer::teamPlayer)
            attack(luck);
        else if (Soccer::ball && match.playerControl)
            defend(*match.playerControl);
        waitUntil(isHostDone, luck.real(0.6f, 1.4f));
    }
}

}
