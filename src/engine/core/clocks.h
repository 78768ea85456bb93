#pragma once

#include <cstdint>

/// The game's clocks, in seconds. They move only when a frame begins, so a run is as repeatable as its frame times.
namespace clocks {

/// The step of physics and timers, a frame at the usual rate, and the most that one frame may count for.
inline constexpr float fixedStep = 0.02f;
inline constexpr float standardFrame = 1.0f / 30;
inline constexpr float longestFrame = 1.0f / 15;

/// The fixed-step clock that timers are set against: constant within a frame, never scaled, stopped or reset.
float now();
/// The length of this frame, clamped to `longestFrame`; never 0.
float frameTime();
/// The sum of all frame times.
double elapsed();
/// The sum of all frame lengths before clamping: what a frame-rate meter wants.
double realTime();
std::int64_t frameCount();

/// Begins a frame that took `seconds`, and returns the number of fixed steps that fall due in it.
int advance(float seconds);
/// Sets every clock to `seconds`. Timers use 0 for "none", so fixtures start later than that.
void reset(float seconds);

}
