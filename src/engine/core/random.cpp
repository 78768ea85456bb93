/*
 * Turns fractions in [0, 1) into whole or real numbers, both for separate streams and for the
 * game's draws, which come from an injected source when one is set and otherwise from a randomly
 * seeded stream.
 */
#include "engine/core/random.h"

#include <algorithm>
#include <random>

namespace rng {
namespace {

Stream gameStream{std::random_device{}()};
std::function<double()> injected;

double nextOfGame()
{
    return injected ? injected() : gameStream.next();
}

int wholeAt(double fraction, int low, int high)
{
    // Computed in 64 bits, since the span from a very low to a very high `int` overflows 32.
    const std::int64_t count = std::int64_t{high} - low;
    if (count <= 0)
        return low;
    // For 3 to 7 the count is 4, so 0.99 gives 3 + 3 = 6. The `min` keeps a fraction of 1 at 6
    // too.
    return static_cast<int>(low + std::min(static_cast<std::int64_t>(fraction * count), count - 1));
}

float realAt(double fraction, float low, float high)
{
    return static_cast<float>(low + (double{high} - low) * fraction);
}

}

// SplitMix64: tiny, fast, and the same on every platform.
double Stream::next()
{
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    // Keeps the top 53 bits, as many as a `double` holds exactly, so the result cannot round up to
    // 1.
    return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
}

int Stream::whole(int low, int high)
{
    return wholeAt(next(), low, high);
}

float Stream::real(float low, float high)
{
    return realAt(next(), low, high);
}

int whole(int low, int high)
{
    return wholeAt(nextOfGame(), low, high);
}

float real(float low, float high)
{
    return realAt(nextOfGame(), low, high);
}

void seed(std::uint64_t seed)
{
    gameStream = Stream(seed);
}

void setSource(std::function<double()> source)
{
    injected = std::move(source);
}

}
