#pragma once

#include "engine/render/graphics.h"

namespace gfx {

class Target;

/// Draws what a camera sees into `target`, with its light's shadows. `frame` differs for every drawn frame.
void drawCamera(const Camera& camera, Target& target, unsigned frame, FrameCounts& counts);

/// Switches depth test, culling, blending, depth bias and scissor off, and lets depth be written.
void resetDeviceState();

}
