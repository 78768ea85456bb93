#pragma once

#include "engine/render/texture.h"

/// The faces that greet a goal. Each has two frames, 0 and 1, which alternate.
namespace scene::faces {

gfx::SpriteRef happy(int frame);
gfx::SpriteRef sad(int frame);
gfx::SpriteRef smug(int frame);
gfx::SpriteRef cheeky(int frame);
/// Sunglasses that fit over the last two; a glint crosses them.
gfx::SpriteRef shades(int frame);

}
