#pragma once

#include <optional>

namespace driver {

/// Plays by pointer gestures, at a person's pace, until the ratings or the results show, or for `seconds`.
void play(std::optional<float> seconds = {});

}
