#pragma once

#include <cstdint>

namespace driver {

/// Taps, swipes, types, presses keys and turns the device at random for `seconds`. It does everything but quit the
/// game, and now and then lets the bot play, so that careers move on.
void monkey(float seconds);
void seedMonkey(std::uint64_t seed);

/// From wherever the game stands, gets to the hub or the team choice by taps, playing a match out if need be.
/// Throws `Failure` at a dead end.
void goHome();

}
