/*
 * Turns plain random draws into shaped ones. The two peaked draws only supply a weight for each
 * value and share one picker, and picking without repeats draws places in a shrinking pool, evenly
 * or through the skewed draw. The averaged list is drawn evenly, then scaled and stretched around
 * its target.
 */
#include "shell/helpers/random_draws.h"

#include "engine/core/maths.h"
#include "engine/core/random.h"
#include "shell/debug_log.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Game_GlobalFunc {
namespace {

/// The weight at the ends of a triangle, and of each step up a symmetric one.
constexpr int weightStep = 10;

int middleOf(int min, int max)
{
    return maths::truncateToInt(static_cast<float>(min + max) * 0.5f);
}

// Lays the weights end to end and finds the one the draw falls in: with weights 10, 20, 10, a draw
// of 15 goes to 5, then -15, which takes the second value. Both passes must see the same weights.
template <class Weight>
int weightedPick(int min, int max, Weight weightOf)
{
    int total = 0;
    for (int value = min; value <= max; ++value)
        total += weightOf(value);

    int draw = rng::whole(0, total);
    for (int value = min; value <= max; ++value) {
        draw -= weightOf(value);
        if (draw < 0)
            return value;
    }
    return min;
}

void warnOfStrays(const std::vector<float>& values)
{
    constexpr std::size_t eleven = 11;
    constexpr float farthestExpected = 10;
    float total = 0;
    int count = 0;
    for (const float value : values) {
        total += value;
        // The mean covers the values so far, this one included, so the first has no gap.
        const float mean = total / static_cast<float>(++count);
        const float gap = std::abs(value - mean);
        if (std::isnan(value))
            Debug_Log::OutPause(
                fmt::format("Member.setAttributesFromWeighting: Warning! NaN error! tempFloats[i] = {}", value), 4);
        if (values.size() == eleven && gap > farthestExpected)
            Debug_Log::OutPause(fmt::format("Member.setAttributesFromWeighting: Number is not close to average, "
                                            "tempFloats[i] = {}, average = {}, diff = {}",
                                            value, mean, gap),
                                4);
    }
}

}

int RandomGaussian(int min, int max)
{
    const int middle = middleOf(min, max);
    // From 0 to 4 the weights are 10, 20, 30, 20, 10.
    return weightedPick(min, max,
                        [=](int value) { return weightStep * (max - middle - std::abs(value - middle) + 1); });
}

int RandomSkew(int min, int max, int skew)
{
    const int peak = maths::clamp(skew, min, max);
    const int height = max - middleOf(min, max);
    const auto slopeOver = [height](int steps) {
        // With the peak at an end, no value lies on that side and its slope goes unused.
        return steps == 0 ? 0 : static_cast<float>(height) / static_cast<float>(steps) * weightStep;
    };
    const float up = slopeOver(peak - min);
    const float down = slopeOver(max - peak);

    // From 0 to 4 with the peak at 1, the slopes are 20 and 6.67, and the weights 10, 30, 23, 16,
    // 10.
    return weightedPick(min, max, [=](int value) {
        if (value == peak)
            return height * weightStep + weightStep;
        const float rise = value < peak ? up * static_cast<float>(value - min) : down * static_cast<float>(max - value);
        return static_cast<int>(rise) + weightStep;
    });
}

bool RandomRoll(int chanceSucceed)
{
    // The draw runs from 1 to 100, so 0 never succeeds and 100 always does.
    return rng::whole(1, 101) <= chanceSucceed;
}

std::vector<float> NumbersWhichAverage(int numbers, float min, float max, float average)
{
    std::vector<float> values(std::max(numbers, 0));
    std::ranges::generate(values, [=] { return rng::real(min, max); });

    const float ratio = average / (std::accumulate(values.begin(), values.end(), 0.0f) / static_cast<float>(numbers));
    float deviation = 0;
    for (float& value : values) {
        value *= ratio;
        deviation = std::max(deviation, std::abs(value - average));
    }
    // Values this close, as a single one always is, differ by rounding errors, which must not be stretched.
    if (deviation < 0.001f)
        return std::vector(values.size(), average);

    // Distances from the mean sum to zero, so stretching them keeps the average. With bounds 0 and
    // 10 and average 4, draws of 2, 6, 10 scale to 1.33, 4, 6.67, and a pull of 1.5 makes them 0,
    // 4, 8.
    const float pull = std::min(average - min, max - average) / deviation;
    for (float& value : values)
        value = pull * (value - average) + average;
    warnOfStrays(values);
    return values;
}

std::vector<int> PickNumbersFromRange(int numToPick, int numRange, bool skewPick, int skew)
{
    std::vector<int> pool(std::max(numRange, 0));
    std::iota(pool.begin(), pool.end(), 0);

    std::vector<int> picks;
    while (std::ssize(picks) < numToPick && !pool.empty()) {
        const int left = static_cast<int>(pool.size());
        // The pool shrinks with each pick, so a skew past its end comes to mean the last place
        // left.
        const auto pick = pool.begin() + (skewPick ? RandomSkew(0, left - 1, skew) : rng::whole(0, left));
        picks.push_back(*pick);
        pool.erase(pick);
    }
    return picks;
}

}
