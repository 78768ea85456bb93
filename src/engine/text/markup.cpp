/*
 * Cuts marked-up text into pieces that each carry one emphasis. `readMarkup` looks for bracketed
 * tags and hands them to `OpenTags`, whose state after a tag becomes the emphasis of the next
 * piece. `withoutMarkup` joins those same pieces, so both agree on what is a tag.
 */
#include "engine/text/markup.h"

#include <charconv>

namespace {

// Softer than the pure hues, so that each can be read on a dark panel.
constexpr std::pair<std::string_view, Color> namedColors[] = {
    {"black", colors::black},
    {"white", colors::white},
    {"grey", Color::bytes(170, 170, 170)},
    {"red", Color::bytes(255, 112, 112)},
    {"orange", Color::bytes(255, 165, 60)},
    {"yellow", colors::yellow},
    {"lime", Color::bytes(170, 255, 90)},
    {"green", Color::bytes(100, 210, 110)},
    {"cyan", Color::bytes(90, 230, 240)},
    {"blue", Color::bytes(117, 188, 255)},
    {"magenta", Color::bytes(255, 110, 255)},
};

std::optional<Color> readColor(std::string_view text)
{
    for (const auto& [name, color] : namedColors) {
        if (name == text)
            return color;
    }
    unsigned bits = 0;
    const char* end = text.data() + text.size();
    // Six or eight hex digits fit into 32 bits, so overflow cannot occur; a parse that stops
    // before the end has met a stray character.
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9) ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    // Without an alpha the colour is opaque: "#ff8000" becomes 0xff8000ff.
    if (text.size() == 7)
        bits = bits << 8 | 0xFF;
    return Color::bytes(bits >> 24, bits >> 16 & 0xFF, bits >> 8 & 0xFF, bits & 0xFF);
}

class OpenTags {
public:
    /// False when what stands between the brackets is no tag.
    bool take(std::string_view tag)
    {
        constexpr std::string_view colorTag = "color=";
        if (tag == "b" || tag == "/b") {
            // A flag and not a count: one closing tag ends bold however many opened it.
            isBold_ = tag == "b";
        } else if (tag == "i" || tag == "/i") {
            isItalic_ = tag == "i";
        } else if (tag.starts_with(colorTag)) {
            // A colour that cannot be read is pushed as empty, so that its closing tag does not
            // pop the colour around it. The text within takes no colour.
            colors_.push_back(readColor(tag.substr(colorTag.size())));
        } else if (tag == "/color") {
            if (!colors_.empty())
                colors_.pop_back();
        } else {
            return false;
        }
        return true;
    }

    Emphasis emphasis() const { return {isBold_, isItalic_, colors_.empty() ? std::nullopt : colors_.back()}; }

private:
    bool isBold_ = false;
    bool isItalic_ = false;
    std::vector<std::optional<Color>> colors_;
};

}

std::vector<MarkedText> readMarkup(std::string_view text)
{
    // Starting with one piece keeps `back` valid, and an empty text yields one empty piece.
    std::vector<MarkedText> pieces(1);
    OpenTags tags;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t close = text[i] == '<' ? text.find('>', i) : text.npos;
        if (close != text.npos && tags.take(text.substr(i + 1, close - i - 1))) {
            pieces.push_back({{}, tags.emphasis()});
            i = close;
        } else {
            // Only this one character is taken as text, so in "a<<b>c" the second bracket still
            // begins a tag.
            pieces.back().text += text[i];
        }
    }
    return pieces;
}

std::string withoutMarkup(std::string_view text)
{
    std::string plain;
    for (const MarkedText& piece : readMarkup(text))
        plain += piece.text;
    return plain;
}
