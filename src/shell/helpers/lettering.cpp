/*
 * Checks one character against a font and measures text with a font; the only thing it changes is
 * the log.
 */
#include "shell/helpers/lettering.h"

#include "engine/text/font.h"
#include "engine/text/unicode.h"
#include "shell/debug_log.h"

namespace Game_GlobalFunc {

void fontHasCharacter(const Font& font, char32_t character, std::string_view fontName)
{
    if (!font.hasGlyph(character))
        Debug_Log::Out(3, Debug_Log::RED, "Game_GlobalFunc.fontHasCharacter: {} Font doesn't support '{}' sign.",
                       fontName, unicode::encode({&character, 1}));
}

Vec2 getTextSize(const Font& font, std::string_view text, float fontSize)
{
    // Empty text or a size of zero or below never reaches the font.
    return text.empty() || fontSize <= 0 ? Vec2(0, 0) : font.measure(text, fontSize);
}

}
