#pragma once

#include "engine/core/objects/routine.h"

#include <string>

// A capture takes a few frames, then hands its PNG file to the system's viewer. A bare name lies in the data folder.
namespace Game_GlobalFunc {

/// Captures the screen at `superSize` times its size, into a file named after the date and time.
void ScreenShot(bool showGUI, int superSize);
void ScreenShot(const std::string& filename, bool showGUI, int superSize);
/// Captures what the main camera sees, at any size. The caller runs it.
Routine CaptureCamera(std::string filename, bool showGUI, int resWidth, int resHeight);

}
