#pragma once

#include "engine/core/maths.h"

#include <string>
#include <string_view>
#include <vector>

/// A style of lettering: a typeface, and the ones that stand in where it lacks a character.
/// Fonts live for the whole run and are held as `const Font*`. No file is opened until text is laid out.
struct Font {
    std::string name;               ///< The resource name it is found by.
    std::vector<std::string> faces; ///< Fontconfig patterns, the preferred first.
    bool isAllCapitals = false;

    /// Whether the preferred typeface itself has the character.
    bool hasGlyph(char32_t character) const;
    /// The width and height that the text takes at that size, with no line broken that the text does not break.
    Vec2 measure(std::string_view text, float size) const;
};

/// The fonts listed in the asset "fonts.tsv".
namespace fonts {

/// The font of that resource name; null when there is none.
const Font* find(std::string_view resourceName);
/// The built-in font: the first of the list.
const Font* standard();
/// Whether an installed typeface draws the character, or it is a joiner that shapes the letters beside it, so that a
/// name that holds it is not drawn as an empty box. A control, private or unassigned code point never is. Each font
/// falls back to any installed typeface that has a character its own ones lack, so this holds for all of them.
bool anyDraws(char32_t character);
/// Throws `StartupError` when one of their typefaces, or that of the icons, is not installed.
void checkAll();

}
