#pragma once

#include <chrono>

/// Holds a loop at a steady rate by the wall clock.
class Pacer {
public:
    /// Sleeps until the next frame is due, and returns the seconds since the last one began.
    float awaitFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point lastFrame_ = Clock::now();
    Clock::time_point nextFrame_ = lastFrame_;
};
