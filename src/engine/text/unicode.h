#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The rules of written languages, for UTF-8 text.
namespace unicode {

/// Chooses whose rules apply to capitals, line breaks and the shapes of Han characters: a tag such as "tr" or "zh_TW".
void setLanguage(std::string_view tag);
const std::string& language();

std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);

/// Dictionary order, the same in every language: below 0 when `a` comes first, 0 when they are equal.
int compare(std::string_view a, std::string_view b);

/// The text's code points; a malformed sequence reads as U+FFFD.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view codePoints);

/// The text cut into what a reader takes for single characters: a letter stays with its accents.
std::vector<std::string> characters(std::string_view text);

/// For each code point, whether a line may begin with it.
std::vector<bool> lineStarts(std::u32string_view codePoints);

}
