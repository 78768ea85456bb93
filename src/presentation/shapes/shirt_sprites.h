#pragma once

#include "engine/render/texture.h"
#include "shell/enums.h"

/// The picture of a shirt, and the patterns that fit over it. All are white, square and one unit wide in the world.
namespace shirts {

const gfx::SpriteRef& outline(bool isBlocky = false);
/// Null for a plain shirt.
const gfx::SpriteRef& pattern(s_Shirt shirt, bool isBlocky = false);

}
