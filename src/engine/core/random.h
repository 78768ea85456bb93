#pragma once

#include <cstdint>
#include <functional>
#include <iterator>

namespace rng {

/// A repeatable sequence of its own, for scenery and effects that must not disturb the game's draws.
class Stream {
public:
    explicit Stream(std::uint64_t seed) : state_(seed) {}

    /// Uniform in [0, 1).
    double next();
    /// A whole number from `low` up to but not including `high`; `low` when the range is empty.
    int whole(int low, int high);
    /// A real number from `low` to `high`, both included.
    float real(float low, float high);

    /// One entry of an array or a vector, which must not be empty.
    const auto& pick(const auto& choices) { return choices[whole(0, static_cast<int>(std::size(choices)))]; }

private:
    std::uint64_t state_;
};

/// The game's draws, with the same ranges as a stream's.
int whole(int low, int high);
float real(float low, float high);

/// Makes the game's draws repeatable. A player's game is never seeded.
void seed(std::uint64_t seed);
/// Replaces the source of the game's draws by one that yields numbers in [0, 1); empty puts the usual one back.
void setSource(std::function<double()> source);

}
