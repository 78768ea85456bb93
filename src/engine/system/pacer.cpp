#include "engine/system/pacer.h"

#include <thread>
#include <utility>

// Each deadline follows from the last, so oversleeping does not add up; a late frame is not made up for by a rush.
float Pacer::awaitFrame(int framesPerSecond)
{
    nextFrame_ = std::max(nextFrame_ + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, Clock::now());
    std::this_thread::sleep_until(nextFrame_);

    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(lastFrame_, now)).count();
}
