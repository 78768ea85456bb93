#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The pieces between the separators, empty ones too. They point into `text`.
std::vector<std::string_view> split(std::string_view text, char separator);
/// Without white space at either end.
std::string_view trim(std::string_view text);
/// The text with every `pattern` replaced.
std::string replaceAll(std::string_view text, std::string_view pattern, std::string_view replacement);
/// Identifiers in capitals or small letters by ASCII alone, whatever language the C library was set to: a Turkish
/// one would turn "i" into a dotless capital and "I" into a dotted small letter.
std::string asciiUpper(std::string_view text);
bool equalsIgnoringAsciiCase(std::string_view one, std::string_view other);
