#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

/// Something the program cannot run without. Its text is the one line that the player is shown.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What the player gave, as such a line may show it: control characters, marks that turn the direction of the text,
/// line and paragraph separators, non-characters and bytes that are no UTF-8 are written as escapes ("\n", "\x1b",
/// "\u{202e}"), so that the line stays one line and reads as it was typed.
std::string shownSafely(std::string_view given);
