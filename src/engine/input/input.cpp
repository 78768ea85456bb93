#include "engine/input/input.h"

#include <deque>
#include <utility>

namespace input {
namespace {

/// A button whose changes are handed out one a frame, so that the quickest tap is still seen going down and up. Each
/// change keeps the place where it happened, so that two taps within one frame land where each was made.
class Button {
public:
    void queue(bool down, Vec2 place = {})
    {
        constexpr std::size_t longestBacklog = 4;
        if (down == (changes_.empty() ? held : changes_.back().down))
            return;
        if (changes_.size() < longestBacklog)
            changes_.push_back({down, place});
        else
            changes_.pop_back();
    }

    void sample()
    {
        pressed = released = false;
        if (changes_.empty())
            return;
        held = changes_.front().down;
        place = changes_.front().place;
        changes_.pop_front();
        (held ? pressed : released) = true;
    }

    bool pressed = false, held = false, released = false;
    Vec2 place; ///< Where the last change that was handed out happened.

private:
    struct Change {
        bool down;
        Vec2 place;
    };

    std::deque<Change> changes_;
};

constexpr int keyCount = static_cast<int>(Key::F12) + 1;

Pointer current;
bool isMousePointer = true;
Button pointerButton;
Vec2 latestPosition;
float wheelSinceSample = 0;
Button keys[keyCount];
std::string typed, typedSinceSample;

Button& buttonOf(Key key)
{
    return keys[static_cast<int>(key)];
}

}

const Pointer& pointer()
{
    return current;
}

bool isMouseInUse()
{
    return isMousePointer;
}

bool wasPressed(Key key)
{
    return buttonOf(key).pressed;
}

bool isHeld(Key key)
{
    return buttonOf(key).held;
}

bool wasReleased(Key key)
{
    return buttonOf(key).released;
}

const std::string& typedText()
{
    return typed;
}

void sample()
{
    pointerButton.sample();
    const auto& [pressed, held, released] = std::tie(pointerButton.pressed, pointerButton.held, pointerButton.released);
    // A frame that hands out a change has the pointer where that happened, even if it has moved on since.
    current = {pressed || released ? pointerButton.place : latestPosition, pressed, held, released,
               std::exchange(wheelSinceSample, 0)};

    for (Button& key : keys)
        key.sample();
    typed = std::exchange(typedSinceSample, {});
}

void feed::pointerIsMouse(bool isMouse)
{
    isMousePointer = isMouse;
}

void feed::pointerMove(Vec2 position)
{
    latestPosition = position;
}

void feed::pointerDown(Vec2 position)
{
    latestPosition = position;
    pointerButton.queue(true, position);
}

void feed::pointerUp(Vec2 position)
{
    latestPosition = position;
    pointerButton.queue(false, position);
}

void feed::wheel(float notches)
{
    wheelSinceSample += notches;
}

void feed::keyDown(Key key)
{
    buttonOf(key).queue(true);
}

void feed::keyUp(Key key)
{
    buttonOf(key).queue(false);
}

void feed::text(std::string_view text)
{
    typedSinceSample += text;
}

}
