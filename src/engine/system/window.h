#pragma once

#include "engine/core/maths.h"

#include <optional>
#include <string>

namespace gfx {
struct Picture;
}

/// The player's window. The game sees it through `screen`.
namespace window {

/// Opens it with its OpenGL ES context. With a size it stays a window of that size;
/// without one it may go full screen. Throws `StartupError`.
void open(const std::string& title, std::optional<Size> size);

/// What the desktop shows for the open window.
void setIcon(const gfx::Picture& icon);

/// Hands the system's events to `input`, and tells the stage of pauses and `host` of a request to close.
void pumpEvents();
/// Shows what has been drawn.
void present();

}
