#include "engine/system/pacer.h"

#include <algorithm>
#include <utility>

Pacer::Pacer() : Pacer(Timing{}) {}

Pacer::Pacer(Timing timing) : timing_(std::move(timing)), lastFrame_(timing_.now()), nextFrame_(lastFrame_) {}

// Each deadline follows from the last, so neither oversleeping nor a frame that took too long makes the game fall
// behind its rate; only lateness beyond what may be made up is forgiven.
float Pacer::awaitFrame(int framesPerSecond)
{
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0) / std::max(framesPerSecond, 1));
    const Clock::time_point now = timing_.now();
    nextFrame_ = std::max(nextFrame_ + period, now - framesMadeUp * period);
    if (nextFrame_ > now)
        timing_.sleepUntil(nextFrame_);

    const Clock::time_point began = timing_.now();
    return std::chrono::duration<float>(began - std::exchange(lastFrame_, began)).count();
}
