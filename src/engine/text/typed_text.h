#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// What a player may type into a field, and what a name read back from a file may hold: the same rules for both, so
/// that a name that comes back is one that could have been typed.
namespace typing {

/// Whether a character may stand in typed text: no control character, nothing that an XML 1.0 document may not
/// hold, no character that is no character at all (U+FFFE, U+FDD0 ...), no break of line or paragraph.
bool isAllowed(char32_t character);

/// The text as a field of at most `limit` characters (0: no limit) would hold it: what is not allowed is left out,
/// blanks at its ends are dropped and it is cut at the limit. A text of blanks, or of nothing that draws, is empty,
/// which stands for no name.
std::string cleaned(std::string_view text, std::size_t limit);

}
