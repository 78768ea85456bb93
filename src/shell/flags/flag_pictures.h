#pragma once

#include "engine/render/texture.h"

#include <string_view>

/// A flag, by its picture's name in the flag folder ("fr", "_wales") or as one of the three that we draw ourselves:
/// "england", "northern_ireland", "kosovo". It is read or drawn when first shown. None when its picture is missing.
gfx::SpriteRef flagSprite(std::string_view picture);
