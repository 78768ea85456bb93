#pragma once

#include "shell/football.h"

class Ball;

namespace referee {

/// How and where play goes on.
struct Restart {
    Football::DeadBall kind = Football::DeadBall::UNKNOWN;
    Vec2 spot;
    float takerYaw = 0;
};

/// The restart for a ball put out at that pitch point by the side that defends `responsible`.
Restart restartFor(Vec2 out, Football::Pitch_Half responsible);
/// Stops play and puts the ball, the taker and everyone else in place.
void setUpRestart(Ball& ball, Vec2 out);

}
