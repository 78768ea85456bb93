#pragma once

#include "engine/core/enum_names.h"
#include "engine/core/maths.h"

#include <string>

/// The pointer and the keys, sampled once a frame. Mouse and touch are the same pointer.
namespace input {

/// `Escape` is the device's back key.
NAMED_ENUM(Key, Escape, Return, Backspace, Delete, Tab, Space, Left, Right, Up, Down, Home, End, PageUp, PageDown,
           PrintScreen, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12);

struct Pointer {
    Vec2 position;         ///< Pixels of the screen from its lower left; where it last was, after a release.
    bool pressed = false;  ///< It went down in this frame.
    bool held = false;     ///< It is down. A press and release within one frame is held now and released in the next.
    bool released = false; ///< It went up in this frame.
    float wheel = 0;       ///< Notches of the mouse wheel in this frame, positive away from the user.
};

const Pointer& pointer();
/// False while the pointer's last press was a finger's.
bool isMouseInUse();

bool wasPressed(Key key);
bool isHeld(Key key);
bool wasReleased(Key key);
/// What was typed in this frame, as UTF-8.
const std::string& typedText();

/// Takes this frame's sample from what has been fed since the last.
void sample();

/// Where the window, or a tool that stands in for a player, hands its events in.
namespace feed {

void pointerIsMouse(bool isMouse);
void pointerMove(Vec2 position);
void pointerDown(Vec2 position);
void pointerUp(Vec2 position);
void wheel(float notches);
void keyDown(Key key);
void keyUp(Key key);
void text(std::string_view typed);

}

}
