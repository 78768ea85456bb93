/*
 * Runs once a frame for a footballer on the pitch: it brings his minutes up to date and, if he is
 * the carrier, tests his dribbling after each stretch of ground. A failed test makes him stumble,
 * sends the ball loose and leaves no side in possession.
 */
#include "ai/contests.h"
#include "ai/play.h"
#include "shell/globals/game_settings.h"
#include "squad/member.h"

namespace play {

namespace {

void countMinutes(Player& player, Member& member)
{
    // Must come before time_played is read. The flag set below gives the rating for 60 minutes
    // only once.
    member.Match_Update();
    if (member.match_Var.played_60mins || member.match_Var.time_played < 60)
        return;

    member.match_Var.played_60mins = true;
    player.add_MatchRating(Match_Rating::PLAYED_60_MINS);
    if (match().match_timer < 60) {
        Debug_Log::Out(4, Debug_Log::RED,
                       "Player.Update: Warning too much time on pitch!!! Player = {}, has played = {}, is more then "
                       "match timer = {}",
                       player.object().name, member.match_Var.time_played, match().match_timer);
    }
}

void loseControl(Player& carrier)
{
    stumble(carrier, 1);
    carrier.add_MatchRating(Match_Rating::LOST_CONTROL);
    spill(carrier, 3.5f);
    match().teamInPossession = nullptr;
    freeControl();
    Team::resetSpeedAllPlayers();
}

void testDribble(Player& carrier)
{
    Player_Match_Var& state = carrier.match_Var;
    // A zero vector means that no starting point is stored, so there is nothing to measure from.
    if (state.positionLastDribbleCheck == Vec3{} ||
        distance(state.positionLastDribbleCheck, carrier.position()) < Game_Settings::rating_dribble_distance)
        return;

    // The first test has a bonus of 2 and later ones 5; on the wing, a second test gets 5 + 5 =
    // 10.
    const int bonus = (state.dribbleCheckCount == 0 ? 2 : 5) + (carrier.isOnWing() ? 5 : 0);
    if (carrier.rollCompare(Attribute::DRIBBLING, opposingQuality(carrier), Game_Settings::SprintModifier, &carrier, 0,
                            bonus)) {
        carrier.add_MatchRating(Match_Rating::DRIBBLE);
        ++state.dribbleCheckCount;
    } else {
        loseControl(carrier);
    }
    // Stored after either result, so the next roll needs the full distance again.
    state.positionLastDribbleCheck = carrier.position();
}

}

void playOn(Player& player)
{
    Member* member = player.match_Var.member_MatchOnly.get();
    if (!member || !player.match_Var.onPitch)
        return;

    countMinutes(player, *member);
    if (isCarrier(player))
        testDribble(player);
}

}
