#pragma once

#include <vector>

namespace Game_GlobalFunc {

/// From `min` to `max`, both included, most likely in the middle; `min` for an empty range.
int RandomGaussian(int min, int max);
/// The same, most likely at `skew`, which is clamped into the range.
int RandomSkew(int min, int max, int skew);
/// True in that many cases of a hundred.
bool RandomRoll(int chanceSucceed);

/// That many values within [min, max] whose mean is `average`; the farthest is as far from it as the nearer bound.
std::vector<float> NumbersWhichAverage(int numbers, float min, float max, float average);
/// Different numbers below `numRange`, in the order drawn. With `skewPick` each draw favours place `skew` among those
/// left.
std::vector<int> PickNumbersFromRange(int numToPick, int numRange, bool skewPick, int skew);

}
