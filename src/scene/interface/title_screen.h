#pragma once

#include "scene/interface/kit.h"

namespace scene {

/// The canvas that the loading scene shows, and that covers the game scene until it is ready.
void authorTitleScreen();

/// The game's name over its ribbon, for a place 260 high.
Object& authorWordmark(kit::Parent parent, const kit::Placing& placing);

}
