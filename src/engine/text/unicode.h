#pragma once

#include <cstdint>
#include <span>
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

/// Which way each code point runs: an even level left to right, an odd one right to left. Each paragraph, up to a line
/// break, takes the direction of its first letter, so that a Hebrew name with a number stays a Hebrew name.
struct Directions {
    std::vector<std::uint8_t> levels;          ///< Empty when all are 0, as in text without right-to-left letters.
    std::vector<std::uint8_t> paragraphLevels; ///< The level of the paragraph that each code point belongs to.

    std::uint8_t levelOf(std::size_t i) const { return levels.empty() ? 0 : levels[i]; }
    std::uint8_t paragraphLevelOf(std::size_t i) const { return paragraphLevels.empty() ? 0 : paragraphLevels[i]; }
};
Directions directions(std::u32string_view codePoints);

/// The order, left to right on the screen, of things of those levels that stand in the order of reading: their indices.
std::vector<int> visualOrder(std::span<const std::uint8_t> levels);

/// Whether the code point belongs to the character before it, as an accent, a vowel sign or a joiner does.
bool extendsPrevious(char32_t codePoint);
/// Whether it draws nothing of its own but may change how its neighbours are drawn, as a joiner does.
bool isIgnorable(char32_t codePoint);
/// Whether it has a meaning to show: not a control, a private or unassigned code point, nor half of a UTF-16 pair.
/// Marks of layout are refused too, but for the joiners that some languages spell their names with.
bool isPrintable(char32_t codePoint);

}
