#pragma once

#include "engine/core/maths.h"

#include <optional>

namespace driver {

/// Plays by pointer gestures, at a person's pace, until the ratings or the results show, or for `seconds`.
void play(std::optional<float> seconds = {});

/// The bot's two gestures: a swipe that kicks or slides in a direction on the pitch, and a tap that sprints.
void swipeOnPitch(Vec2 direction, float power);
void tapOnPitch();

}
