#pragma once

#include "engine/core/maths.h"

class Player;

/// What the user's automatic pass and the computer's pass have in common.
namespace passing {

/// `base`, raised for a passer who takes his time or has a gift for it, and lowered for one who is intimidated.
float modifierFor(const Player& passer, float base);
/// Rolls his passing, helped by `bonus` points, against the other side's quality.
bool isAccurate(const Player& passer, float modifier, int bonus);
/// Where, in the kick plane, a misplaced pass to `target` goes. It also costs the passer a rating event.
Vec3 misplace(Player& passer, Vec3 target);

}
