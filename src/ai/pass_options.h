#pragma once

#include "engine/core/objects/ref.h"

#include <vector>

class Player;

// What the ball's carrier sees around him. Without a carrier the lists are left alone and the counts are 0.
namespace Soccer {

/// Adds the team-mates with a free lane, and sorts the furthest forward first.
void getGoodTeammatesAvailable(std::vector<Ref<Player>>& goodTeammates);
/// Adds the team-mates in range who are not on the carrier's good list, and sorts the least advanced first.
void getBadTeammatesAvailable(std::vector<Ref<Player>>& badTeammates);

/// The carrier himself is not counted.
int getNumberTeammatesOnPitch();
/// Within 20 of the ball.
int getNumberNearbyTeammates();
int getNumberNearbyOpposition();

}
