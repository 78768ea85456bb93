#pragma once

#include "engine/core/clocks.h"

#include <functional>

/// One frame, in order: network delivery, input, the fixed steps (components, then physics with its contacts), pending
/// starts, updates, routines, animators, late updates, sound, sending, drawing, end-of-frame routines, destruction.
namespace frame {

/// The places in a frame at which the engine's systems do their work.
enum class Phase { Network, Input, Physics, Sound, Sending, Draw, Count };

/// Adds a system's work to a phase of every frame, after the work already there.
void addWork(Phase phase, std::function<void()> work);

/// Runs `action` once, between this frame and the next.
void beforeNext(std::function<void()> action);

/// Runs one frame that took `seconds`.
void run(float seconds = clocks::standardFrame);
/// Runs standard frames until `seconds` have passed.
void runFor(float seconds);

}
