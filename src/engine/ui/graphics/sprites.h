#pragma once

#include "engine/render/texture.h"

#include <string_view>

/// Sprites from the icon font. None is painted until it is drawn.
namespace sprites {

/// A white, square icon of the icon font, by the name that the font gives it: "sports_soccer", "arrow_back".
/// A name that the font lacks is noted as a defect when the icon is first drawn.
gfx::SpriteRef icon(std::string_view name);
/// The same in a few big pixels.
gfx::SpriteRef blockyIcon(std::string_view name);
/// The icon's white picture, `side` pixels square, to paint with.
gfx::Picture iconPicture(std::string_view name, int side);

}
