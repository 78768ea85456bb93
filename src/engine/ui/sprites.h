#pragma once

#include "engine/render/texture.h"

#include <string_view>

/// Sprites by name. None is painted or read from its file until it is drawn.
namespace sprites {

/// Gives a sprite its resource name.
void define(std::string name, gfx::SpriteRef sprite);
/// The sprite of that resource name; null when there is none.
gfx::SpriteRef find(std::string_view name);

/// A white, square icon of the icon font, by the name that the font gives it: "sports_soccer", "arrow_back".
/// A name that the font lacks is noted as a defect when the icon is first drawn.
gfx::SpriteRef icon(std::string_view name);
/// The same in a few big pixels.
gfx::SpriteRef blockyIcon(std::string_view name);
/// The icon's white picture, `side` pixels square, to paint with.
gfx::Picture iconPicture(std::string_view name, int side);

}
