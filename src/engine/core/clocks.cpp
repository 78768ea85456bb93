/*
 * Keeps all clocks in one state that only `advance` and `reset` change; both then derive the fixed
 * steps from `elapsed`.
 */
#include "engine/core/clocks.h"

#include <algorithm>

namespace clocks {
namespace {

constexpr double stepsPerSecond = 50;
constexpr float shortestFrame = 1e-4f;

struct State {
    std::int64_t steps = 0;
    std::int64_t frames = 0;
    double elapsed = 0;
    double real = 0;
    float now = 0;
    float frameTime = standardFrame;
} state;

void catchUpSteps()
{
    // Counted from the total, so no error builds up. The small addition keeps 2.9999999 steps from
    // being cut to 2.
    state.steps = static_cast<std::int64_t>(state.elapsed * stepsPerSecond + 1e-6);
    state.now = static_cast<float>(state.steps / stepsPerSecond);
}

}

float now()
{
    return state.now;
}

float frameTime()
{
    return state.frameTime;
}

double elapsed()
{
    return state.elapsed;
}

double realTime()
{
    return state.real;
}

std::int64_t frameCount()
{
    return state.frames;
}

int advance(float seconds)
{
    const std::int64_t stepsBefore = state.steps;
    // A frame of 0.2 s adds 1/15 s here but 0.2 s to `real`, so at most 4 steps fall due.
    state.frameTime = std::clamp(seconds, shortestFrame, longestFrame);
    state.elapsed += state.frameTime;
    state.real += seconds;
    ++state.frames;
    catchUpSteps();
    return static_cast<int>(state.steps - stepsBefore);
}

void reset(float seconds)
{
    state = {.elapsed = seconds, .real = seconds};
    catchUpSteps();
}

}
