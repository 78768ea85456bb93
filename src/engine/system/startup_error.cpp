/*
 * Turns arbitrary bytes into text fit for a one-line message. `shownSafely` walks the input and
 * has `sequenceAt` decode strict UTF-8 at each position; what is invalid or hidden is written as
 * an escape, the rest is copied. After an invalid byte it moves on by just one, so valid text
 * behind it survives.
 */
#include "engine/system/startup_error.h"

#include <fmt/core.h>

namespace {

/// The length of the UTF-8 sequence that begins at `at` and the code point it spells, or 0 when it is none.
std::pair<std::size_t, char32_t> sequenceAt(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(text[index]); };
    const unsigned char lead = byte(at);
    // The lead byte's top bits give the length: 0xC3 >> 5 is 6, so two bytes. A continuation byte
    // in this place fits no case and gives 0.
    const std::size_t length = lead < 0x80         ? 1
                               : lead >> 5 == 0x6  ? 2
                               : lead >> 4 == 0xE  ? 3
                               : lead >> 3 == 0x1E ? 4
                                                   : 0;
    if (length == 0 || at + length > text.size())
        return {0, 0};
    // The mask strips the length bits: for C3 A9, 0xC3 & 0x1F is 3, and 3 << 6 | 0x29 is 0xE9,
    // "é".
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t next = at + 1; next < at + length; ++next) {
        if ((byte(next) & 0xC0) != 0x80)
            return {0, 0};
        point = point << 6 | (byte(next) & 0x3F);
    }
    // Indexed by length, this refuses overlong spellings: C0 AF would decode to 0x2F, which one
    // byte can spell.
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isValid = point >= smallest[length] && point <= 0x10FFFF && (point < 0xD800 || point > 0xDFFF);
    return isValid ? std::pair(length, point) : std::pair<std::size_t, char32_t>(0, 0);
}

bool isHidden(char32_t point)
{
    return point < 0x20 || (point >= 0x7F && point <= 0x9F) || point == 0x061C || point == 0x200E || point == 0x200F ||
           (point >= 0x2028 && point <= 0x202E) || (point >= 0x2066 && point <= 0x2069) ||
           (point >= 0xFDD0 && point <= 0xFDEF) || (point & 0xFFFE) == 0xFFFE;
}

}

std::string shownSafely(std::string_view given)
{
    std::string shown;
    for (std::size_t at = 0; at < given.size();) {
        const auto [length, point] = sequenceAt(given, at);
        if (length == 0) {
            shown += fmt::format("\\x{:02x}", static_cast<unsigned char>(given[at]));
            ++at;
            continue;
        }
        // Newline and tab come before the hidden test, which would match them too. Doubling the
        // backslash keeps a typed \n distinct from an escaped newline.
        if (point == '\n')
            shown += "\\n";
        else if (point == '\t')
            shown += "\\t";
        else if (point == '\\')
            shown += "\\\\";
        else if (point < 0x80 && isHidden(point))
            shown += fmt::format("\\x{:02x}", static_cast<unsigned>(point));
        else if (isHidden(point))
            shown += fmt::format("\\u{{{:x}}}", static_cast<unsigned>(point));
        else
            shown += given.substr(at, length);
        at += length;
    }
    return shown;
}
