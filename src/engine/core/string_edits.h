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
