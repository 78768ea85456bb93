#pragma once

#include "engine/core/maths.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// One installed font file. Lengths are in ems, with y up.
class Typeface {
public:
    struct Glyph {
        unsigned id = 0;
        std::size_t cluster = 0; ///< The index of the first character that it stands for.
        float advance = 0;
        Vec2 offset;
    };

    /// How much of each pixel a glyph covers, top row first.
    struct Picture {
        Size size;
        Size topLeft; ///< Pixels from the pen.
        std::vector<std::uint8_t> coverage;
    };

    /// The family of the interface's icons.
    static constexpr std::string_view icons = "Material Icons";

    /// The best match for a fontconfig pattern, opened once. Throws `StartupError` when no font is installed at all.
    /// The family "Noto Sans CJK" stands for its variant in the current language.
    static const Typeface& named(std::string_view pattern);
    /// Throws `StartupError` unless the pattern's own family is installed; `named` would take a stand-in for it.
    static void require(std::string_view pattern);
    /// The installed typeface that has the character in outline, for a text in those: a relative of one of their
    /// families first, and the closest to the last. Null when none has; the interface's icons never stand in.
    static const Typeface* covering(char32_t character, const std::vector<std::string>& patterns);
    /// Whether the machine's list of fonts has a typeface that `covering` may take for the character, whatever the
    /// pattern; quick enough for each key typed. The list may name a file that no longer reads, which `covering` skips.
    static bool anyHas(char32_t character);

    ~Typeface();

    bool has(char32_t character) const;
    /// The glyphs of a run of one script and direction, with ligatures, kerning, joined letters and placed accents, in
    /// the order they stand in on the screen from left to right: a run from right to left comes out last glyph first.
    std::vector<Glyph> shape(std::u32string_view characters, bool isRightToLeft = false) const;
    Picture draw(unsigned glyphId, int pixelsPerEm) const;
    /// The box round the glyph's outline, in ems from the pen; of no size for a glyph that draws nothing.
    Rect inkOf(unsigned glyphId) const;

private:
    struct Handles;

    Typeface(const std::string& path, int index);

    std::unique_ptr<Handles> handles_;
};
