#pragma once

#include "engine/input/input.h"

#include <functional>
#include <stdexcept>

/// The test driver: it runs the real game without a display and acts only through the pointer and the keys.
/// Times are game seconds; pixels count from the screen's lower left.
namespace driver {

/// Something that a script asked for did not come true, or the game showed a defect.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs one frame of 1/30 s. Throws `Failure` when the game logs an exception or misses a scene object or text key.
void step();
/// From now on a missing text or name passes in silence.
void forgiveMissingTexts();
void wait(float seconds);
/// Runs frames until `condition` holds, for `seconds` at most; returns whether it came to hold.
bool waitUntil(const std::function<bool()>& condition, float seconds);
/// Holds the game to that many times real time, for a game that talks to another process; 0 lets it run free.
void setPace(float timesRealTime);

void tap(Vec2 pixel);
/// `bow` bends the path by that many pixels at its middle, positive to the right of the way it goes.
void swipe(Vec2 from, Vec2 to, float seconds, float bow = 0);
/// Like a swipe, but the finger rests before it lifts, so that nothing is flung.
void drag(Vec2 from, Vec2 to);
void press(input::Key key);
void type(std::string_view text);
/// Turns the device.
void resize(Size size);

}
