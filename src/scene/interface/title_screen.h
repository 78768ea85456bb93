#pragma once

namespace scene {

/// The canvas that the loading scene shows, and that covers the game scene until it is ready.
void authorTitleScreen();

}
