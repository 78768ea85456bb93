#include "engine/text/typed_text.h"

#include "engine/text/unicode.h"

#include <unicode/uchar.h>

#include <algorithm>

namespace typing {
namespace {

bool isBlank(char32_t character)
{
    return character == U' ' || character == 0xA0 || character == 0x1680 ||
           (character >= 0x2000 && character <= 0x200B) || character == 0x202F || character == 0x205F ||
           character == 0x3000 || character == 0xFEFF;
}

/// Whether the character draws nothing of its own: a blank, a joiner, a mark of direction, a variation selector, the
/// fillers of Hangul or the blank of Braille.
bool isInvisible(char32_t character)
{
    const auto code = static_cast<UChar32>(character);
    return isBlank(character) || u_isUWhiteSpace(code) ||
           u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) || character == 0x2800;
}

}

bool isAllowed(char32_t character)
{
    if (character < 0x20 || (character >= 0x7F && character < 0xA0))
        return false;
    if (character >= 0xD800 && character < 0xE000)
        return false;
    if (character >= 0xFDD0 && character <= 0xFDEF)
        return false;
    if ((character & 0xFFFE) == 0xFFFE || character > 0x10FFFF)
        return false;
    // A malformed byte reads as the replacement character: it is the trace of something lost, not a letter.
    return character != 0xFFFD && character != 0x2028 && character != 0x2029;
}

std::string cleaned(std::string_view text, std::size_t limit)
{
    std::u32string kept;
    for (const char32_t character : unicode::decode(text)) {
        if (isAllowed(character) && !(kept.empty() && isBlank(character)))
            kept += character;
    }
    if (limit != 0 && kept.size() > limit)
        kept.resize(limit);
    while (!kept.empty() && isBlank(kept.back()))
        kept.pop_back();
    // A name that draws nothing would show as none at all.
    if (std::ranges::all_of(kept, isInvisible))
        kept.clear();
    return unicode::encode(kept);
}

}
