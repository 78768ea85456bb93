#pragma once

#include "engine/core/maths.h"

#include <string_view>

struct Font;

namespace Game_GlobalFunc {

/// Logs a character that the font, which the log calls `fontName`, cannot draw by itself.
void fontHasCharacter(const Font& font, char32_t character, std::string_view fontName);
/// The width and height that a text takes; zero for no text or no size.
Vec2 getTextSize(const Font& font, std::string_view text, float fontSize);

}
