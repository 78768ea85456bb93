/*
 * Answers questions about where a footballer stands: who is ahead of him, how near the others are
 * and which part of the pitch he is in. Ahead means towards the goal his side attacks, worked out
 * from attackSign and z. These are plain reads, except that storeLastPlayerInPossession adds to
 * the match's list of earlier carriers.
 */
#include "ai/play.h"
#include "shell/helpers/geometry.h"

#include <algorithm>

using namespace play;

namespace {

int countAhead(const Player& player, const Team& side)
{
    // The player never counts himself, because his own difference in z is 0 and isPlayerBehind
    // needs more than that.
    return static_cast<int>(std::ranges::count_if(
        side.match_Var.players, [&](const Ref<Player>& other) { return other && player.isPlayerBehind(*other); }));
}

float distanceToClosest(const Player& player, const Team& side)
{
    // 0 stands for nobody found yet, and it is also the answer when the side has no one else.
    float closest = 0;
    for (const Ref<Player>& other : side.match_Var.players) {
        if (!other || other == &player)
            continue;
        const float away = distance(player.position(), other->position());
        if (closest == 0 || away < closest)
            closest = away;
    }
    return closest;
}

}

bool Player::isPlayerBehind(const Player& compareWith) const
{
    // Attacking towards negative z, a man at 10 is behind one at 4: -1 * (4 - 10) is 6, which is
    // above 0.
    return compareWith.match_Var.onPitch && attackSign(*team) * (compareWith.position().z - position().z) > 0;
}

float Player::getDistanceToGoal() const
{
    return distance(position(), Vec3{0, 1, attackSign(*team) * halfLength});
}

int Player::getTeammatesAhead() const
{
    return countAhead(*this, *team);
}

int Player::getOpponentsAhead() const
{
    return countAhead(*this, *team->getOpposingTeam());
}

float Player::getDistanceClosestOpponent() const
{
    return distanceToClosest(*this, *team->getOpposingTeam());
}

float Player::getDistanceClosestTeammate() const
{
    return distanceToClosest(*this, *team);
}

float Player::getHighestIntimidationOpponent() const
{
    // Only the strongest opponent within 5 counts; several do not add up.
    float highest = 0;
    for (const Ref<Player>& opponent : team->getOpposingTeam()->match_Var.players) {
        if (opponent && distance(position(), opponent->position()) <= 5)
            highest = std::max(highest, abilityBonus(*opponent, Special::INTIMIDATE));
    }
    return highest;
}

bool Player::isInOwnGoalArea() const
{
    const Vec2 point = Game_GlobalFunc::convertToVector2(position());
    const auto isIn = [&](const Rect& area, Pitch_Half defendedBy) {
        // In a penalty shoot-out either goal area counts as his own.
        return (team->match_Var.pitchHalf == defendedBy || match().match_in_Penalties) && area.contains(point);
    };
    return isIn(Football::pitchGoalAreaUp, Pitch_Half::UP) || isIn(Football::pitchGoalAreaDown, Pitch_Half::DOWN);
}

bool Player::isOnWing() const
{
    const float x = position().x;
    // Needs both a wide place in the formation and a spot within 10 of a touchline.
    return isWide(match_Var.pitchPosition.across) && (x <= -halfWidth + 10 || x > halfWidth - 10);
}

bool Player::isNearTouchline() const
{
    return team->match_Var.pitchHalf != Pitch_Half::NONE && attackSign(*team) * position().z >= halfLength - 5;
}

bool Player::isTooWideToShoot() const
{
    const Vec3 at = position();
    return at.z <= -halfLength + 2 || at.z > halfLength - 2 || at.x <= -halfWidth + 15 || at.x > halfWidth - 15;
}

bool Player::checkByDistance(int num) const
{
    const auto nearestFirst = team->match_Var.playersByDistance;
    const int count = static_cast<int>(nearestFirst.size());
    for (int i = 0; i < std::min(num, count); ++i) {
        const Player* other = nearestFirst[i].get();
        if (other && !other->match_Var.onPitch) {
            if (num >= count - 1)
                return false;
            // Men off the pitch do not use up a place. With num 2 and the nearest of four off the
            // pitch, num becomes 3 and the second and third are tested.
            ++num;
        } else if (other == this) {
            return true;
        }
    }
    return false;
}

void Player::storeLastPlayerInPossession()
{
    Match& current = match();
    // The newest carrier goes to the front, and one who equals previousCarrier is not added again.
    if (current.playerInPossession && current.playerInPossession != previousCarrier())
        current.playersPrevPossession.insert(current.playersPrevPossession.begin(), current.playerInPossession);
}
