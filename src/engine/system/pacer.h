#pragma once

#include <chrono>
#include <functional>
#include <thread>

/// Holds a loop at a steady rate by the wall clock.
class Pacer {
public:
    using Clock = std::chrono::steady_clock;

    /// How the pacer reads the time and waits: the wall clock unless a test lends its own.
    struct Timing {
        std::function<Clock::time_point()> now = Clock::now;
        std::function<void(Clock::time_point)> sleepUntil = [](Clock::time_point until) {
            std::this_thread::sleep_until(until);
        };
    };

    /// A late frame is made up by shorter waits after it, but never more than this many frames of lateness: after a
    /// long stall the game goes on at its pace instead of rushing through the frames it missed.
    static constexpr int framesMadeUp = 2;

    Pacer();
    explicit Pacer(Timing timing);

    /// Sleeps until the next frame is due, and returns the seconds since the last one began.
    float awaitFrame(int framesPerSecond);

private:
    Timing timing_;
    Clock::time_point lastFrame_, nextFrame_;
};
