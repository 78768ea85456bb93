#pragma once

#include "engine/core/maths.h"

class Ball;

/// Goals, out of play and the restarts that follow. There are no fouls, and offside is never whistled.
namespace referee {

bool isInEitherNet(Vec3 position);
/// Counts a goal, or names and sets up the restart of a ball that has left the pitch.
void judge(Ball& ball);

}
