/*
 * Sorts the carrier's teammates into good and bad passing options and counts who is near the ball.
 * Both lists are built from the carrier's side, the good one first, since the bad one takes only
 * those it left out. Offside marks, distances and angles must be up to date beforehand, as they
 * are only read here. Without a carrier the lists stay as they are and the counts are 0.
 */
#include "ai/pass_options.h"

#include "ai/play.h"

#include <algorithm>

using namespace play;

namespace {

constexpr float nearby = 20;
// Measured to either side of the pass, so the lane is 40 degrees wide in all.
constexpr float laneDegrees = 20;

const Player* carrier()
{
    return match().playerInPossession.get();
}

bool isAvailable(const Ref<Player>& mate)
{
    return mate && mate != carrier() && mate->match_Var.onPitch && !mate->match_Var.isOffside &&
           mate->match_Var.distanceFromBall < 100;
}

bool isBlocked(const Player& mate)
{
    return std::ranges::any_of(mate.team->getOpposingTeam()->match_Var.players, [&](const Ref<Player>& opponent) {
        // For a mate 25 away at an angle of 40, an opponent 12 away at 55 blocks the pass; one 30
        // away stands behind him and does not.
        return opponent && opponent->match_Var.onPitch &&
               opponent->match_Var.distanceFromBall <= mate.match_Var.distanceFromBall &&
               std::abs(maths::deltaAngle(mate.match_Var.angleFromBall, opponent->match_Var.angleFromBall)) <=
                   laneDegrees;
    });
}

// A restart may be played much further back than a pass in open play.
bool suitsRestart(const Player& mate)
{
    return !match().ballInPlay && mate.match_Var.aheadOfBall >= -30;
}

bool isLevelOrAhead(const Player& mate)
{
    return mate.match_Var.aheadOfBall >= -10;
}

float advance(const Ref<Player>& mate)
{
    return mate->match_Var.aheadOfBall;
}

int countWithin(const Team& side, float range)
{
    return static_cast<int>(std::ranges::count_if(side.match_Var.players, [&](const Ref<Player>& player) {
        // The carrier is left out, so his own side's count covers only the others.
        return player && player != carrier() && player->match_Var.onPitch &&
               player->match_Var.distanceFromBall <= range;
    }));
}

}

void Soccer::getGoodTeammatesAvailable(std::vector<Ref<Player>>& goodTeammates)
{
    if (!carrier())
        return;

    for (const Ref<Player>& mate : carrier()->team->match_Var.playersByDistance) {
        // Closer than 5 or with a blocked lane he is no good option, but he can still be a bad
        // one.
        if (!isAvailable(mate) || mate->match_Var.distanceFromBall < 5 || isBlocked(*mate))
            continue;
        // A mate 25 behind the ball suits a restart but not open play, where -10 is the limit and
        // he must also be at least a tenth of the way up the pitch.
        if (suitsRestart(*mate) || (isLevelOrAhead(*mate) && mate->match_Var.playerOnPitchPercentage >= 0.1f))
            goodTeammates.push_back(mate);
    }
    // The most advanced comes first, so the random index drawn in orderPass refers to this order.
    std::ranges::sort(goodTeammates, std::greater{}, advance);
}

void Soccer::getBadTeammatesAvailable(std::vector<Ref<Player>>& badTeammates)
{
    if (!carrier())
        return;

    // Read from the carrier himself, so his good list has to be filled before this call.
    const auto& good = carrier()->match_Var.teammates_PassGood;
    for (const Ref<Player>& mate : carrier()->team->match_Var.playersByDistance) {
        if (!isAvailable(mate) || std::find(good.begin(), good.end(), mate) != good.end())
            continue;
        if (suitsRestart(*mate) || isLevelOrAhead(*mate))
            badTeammates.push_back(mate);
    }
    // The other way round from the good list: the one furthest back comes first.
    std::ranges::sort(badTeammates, std::less{}, advance);
}

int Soccer::getNumberTeammatesOnPitch()
{
    // The range is meant to take in everyone on the pitch, unlike the 20 used for the nearby
    // counts.
    return carrier() ? countWithin(*carrier()->team, Player_Match_Var::outOfSight) : 0;
}

int Soccer::getNumberNearbyTeammates()
{
    return carrier() ? countWithin(*carrier()->team, nearby) : 0;
}

int Soccer::getNumberNearbyOpposition()
{
    return carrier() ? countWithin(*carrier()->team->getOpposingTeam(), nearby) : 0;
}
