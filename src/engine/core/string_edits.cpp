/*
 * Cuts, trims, replaces and compares text byte by byte. The views that split and trim return need
 * the caller's characters to outlive them, while replaceAll and asciiUpper build strings of their
 * own.
 */
#include "engine/core/string_edits.h"

#include <algorithm>

std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // Reached for empty text too, so there is at least one piece; "a,," gives "a", "" and "".
    pieces.push_back(text);
    return pieces;
}

std::string_view trim(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n\v\f";
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    // When all is blank, nothing is left here and npos + 1 wraps to 0, which gives an empty view.
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::string replaceAll(std::string_view text, std::string_view pattern, std::string_view replacement)
{
    std::string replaced;
    for (std::size_t at = text.find(pattern); !pattern.empty() && at != text.npos; at = text.find(pattern)) {
        replaced.append(text.substr(0, at)).append(replacement);
        // Skipping the whole match leaves replacements unsearched: "aaa" with "aa" turned into "a"
        // gives "aa".
        text.remove_prefix(at + pattern.size());
    }
    return replaced.append(text);
}

namespace {

constexpr char upperAscii(char letter)
{
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

}

std::string asciiUpper(std::string_view text)
{
    std::string upper(text);
    for (char& letter : upper)
        letter = upperAscii(letter);
    return upper;
}

bool equalsIgnoringAsciiCase(std::string_view one, std::string_view other)
{
    // Sizes come first, as std::equal would read past a shorter `other`.
    return one.size() == other.size() && std::equal(one.begin(), one.end(), other.begin(),
                                                    [](char a, char b) { return upperAscii(a) == upperAscii(b); });
}
