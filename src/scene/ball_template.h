#pragma once

#include "engine/core/objects/object.h"

namespace scene {

/// Makes the template of the match ball, with its trails, flames and grips.
Object& makeBallTemplate();
/// Puts the ball's shadow into the scene; it serves whichever ball is in play.
void addBallShadow();

}
