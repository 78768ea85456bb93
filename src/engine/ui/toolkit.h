#pragma once

#include "engine/core/maths.h"

/// The interface's share of a frame.
namespace ui {

/// Hands this frame's pointer sample to the controls.
void dispatchTouches();

/// Draws every shown canvas into the bound target of that size.
void draw(Size pixels);

}
