#pragma once

#include "engine/core/frame.h"
#include "engine/input/input.h"

/// Presses at one pixel, moves to another over a few frames, rests there and lets go.
inline void dragPointer(Vec2 from, Vec2 to)
{
    constexpr int steps = 6, restingFrames = 12;
    input::feed::pointerDown(from);
    frame::run();
    for (int step = 1; step <= steps + restingFrames; ++step) {
        input::feed::pointerMove(maths::lerp(from, to, static_cast<float>(step) / steps));
        frame::run();
    }
    input::feed::pointerUp(to);
    frame::run();
}

inline void tapPointer(Vec2 at)
{
    input::feed::pointerDown(at);
    frame::run();
    input::feed::pointerUp(at);
    frame::run();
}
