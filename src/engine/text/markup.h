#pragma once

#include "engine/core/color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What the tags `<b>`, `<i>` and `<color=name>` or `<color=#rrggbb>` say of a piece of text.
struct Emphasis {
    bool isBold = false;
    bool isItalic = false;
    std::optional<Color> color;
};

/// A stretch of text that is set in one way.
struct MarkedText {
    std::string text;
    Emphasis emphasis;
};

/// Cuts a text at its tags. Whatever is not one of the three tags stays as it is written.
std::vector<MarkedText> readMarkup(std::string_view text);
/// The text as a reader sees it.
std::string withoutMarkup(std::string_view text);
