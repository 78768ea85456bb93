#pragma once

namespace scene {

/// Makes the canvas "GUI_Overlay" with every screen, bar and message on it, and the screen manager.
void authorInterface();

}
