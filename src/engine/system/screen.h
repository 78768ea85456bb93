#pragma once

#include "engine/core/maths.h"

/// The surface the game is shown on: a window, or nothing at all in an unattended run.
namespace screen {

/// The size the game draws at and measures the pointer in: the window's, times the render scale.
Size size();
/// The window's own pixels, to which the picture is stretched.
Size windowSize();
/// The pixels per inch by which a swipe is weighed; 0 when the display does not say.
float density();

/// Draws at this share (above 0, at most 1) of the window's width and height.
void setRenderScale(float scale);
/// Resizes the window, which is how the device is turned.
void resize(Size size);

bool isFullScreen();
/// Fills the display and returns true, unless the player asked for a window or the run is unattended.
bool enterFullScreen();

/// The pace that the frame loop holds, in frames a second.
int targetFrameRate();
void setTargetFrameRate(int framesPerSecond);
int verticalSyncCount();
void setVerticalSyncCount(int count);

/// Brings up or puts away the device's keyboard.
void setTextInput(bool wanted);

/// Makes sure that an OpenGL ES 3 context is current: an unattended run has none until something is drawn.
/// Throws `StartupError` when there is none to be had.
void requireGraphics();

}
