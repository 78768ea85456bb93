/*
 * Works out each side's offside line, marks footballers who are beyond it and holds runs back to
 * it. getLastManPosition stores the line that checkOnside and keepOnside read, so it has to run
 * before them in a frame. Multiplying by the attack sign lets one comparison serve both directions
 * of play.
 */
#include "ai/offside.h"

#include "ai/play.h"

using namespace play;

namespace {

// Against a lone keeper, in practice or in a shoot-out, there is no line to be beyond.
bool holdsALine(const Team& defenders)
{
    return defenders.NumberOnPitchPlayers() >= 2;
}

void findLastMan(Team& team)
{
    Team_Match_Var& side = team.match_Var;
    if (side.players.empty())
        return;

    float line = 0;
    const Ref<Player>* lastMan = nullptr;
    for (const Ref<Player>& player : side.players) {
        if (!player || player->isGoalkeeper() || !player->match_Var.onPitch || side.pitchHalf == Pitch_Half::NONE)
            continue;
        const float z = player->position().z;
        // The smallest z along the side's own attack is the deepest: attacking towards positive z,
        // -35 replaces -20. A line of 0 stands for no one found yet, and it stays the result if
        // nobody qualifies.
        if (line == 0 || attackSign(team) * (z - line) < 0) {
            line = z;
            lastMan = &player;
        }
    }
    side.lastManPosition = line;
    if (lastMan)
        side.lastMan = *lastMan;
}

bool isOffside(const Player& player)
{
    const Match& current = match();
    const Team& own = *player.team;
    const Team& other = *own.getOpposingTeam();
    const float z = player.position().z;
    const auto isBeyond = [sign = attackSign(own)](float at, float line) { return sign * (at - line) > 0; };

    // All three comparisons are strict, so standing level with halfway, the ball or the last man
    // is onside.
    const bool standsOffside = own.match_Var.pitchHalf != Pitch_Half::NONE && isBeyond(z, 0) &&
                               isBeyond(z, Soccer::ball->getPos().z) && isBeyond(z, other.match_Var.lastManPosition);
    if (!standsOffside || !holdsALine(other) || current.deadBall == DeadBall::THROW_IN)
        return false;
    if (isCarrier(player) || previousCarrier() == &player)
        return false;

    const Player* carrier = current.playerInPossession.get();
    // When his side is not in possession, he counts as offside only while the ball is loose and
    // the other side does not both possess it and have the last touch.
    if (!hasPossession(own))
        return !carrier && !(hasPossession(other) && current.teamLastTouched.get() == &other);
    // A carrier further forward than he is plays him onside.
    if (carrier)
        return !isBeyond(carrier->position().z, z);
    // With the ball on its way, positions at the kick decide, so he may run past the line after
    // it.
    return isBeyond(player.match_Var.pos_ball_kicked.z, other.match_Var.lastManPosition_BallKicked);
}

}

void Player::checkOnside()
{
    match_Var.isOffside = isOffside(*this);
}

void Soccer::getLastManPosition()
{
    for (Team* team : {teamPlayer.get(), teamOpponent.get()}) {
        if (team)
            findLastMan(*team);
    }
}

Vec3 Soccer::keepOnside(Vec3 pos, const Team& team)
{
    const Team& defenders = *team.getOpposingTeam();
    const float line = defenders.match_Var.lastManPosition;
    if (team.match_Var.pitchHalf != Pitch_Half::NONE && holdsALine(defenders) && attackSign(team) * (pos.z - line) > 0)
        pos.z = line;
    return pos;
}
