#pragma once

#include "engine/render/picture.h"

namespace scene {

/// A football on a tile in the colours of the title's sky.
gfx::Picture windowIcon();

}
