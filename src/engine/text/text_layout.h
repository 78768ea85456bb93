#pragma once

#include "engine/core/maths.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/markup.h"
#include "engine/text/text_style.h"

class Typeface;

struct PlacedGlyph {
    const Typeface* face = nullptr;
    unsigned id = 0;
    Vec2 pen; ///< On the baseline, from the room's lower left.
    Emphasis emphasis;
};

/// How a glyph is drawn beyond its outline: bold spreads it by some ems all round, italic slants it by a share of the
/// height about its middle, and an outline round it reaches out at most some ems, however wide it is asked to be.
inline constexpr float boldSpread = 0.018f, italicSlant = 0.2f, outlineReach = glyph_atlas::range * 0.36f;

/// The caret of a text being typed, in units of the room: the gap between it and `TextLayout::end`, and its width.
constexpr float caretGap = 2, caretWidth = 2;

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    float size = 0; ///< The size that the text came out at.
    Vec2 extent;    ///< The width and height of its lines.
    /// Where the next character would stand, after the last one read: at its right, or at its left if it runs right to
    /// left. A caret is drawn `caretGap` to the right of it, so at a left end it stands a caret's room further out.
    Vec2 end;
    bool isCut = false; ///< It did not fit at the smallest size and ends in an ellipsis.
    /// The box round what its glyphs draw, marks and dots included, from the room's lower left; of no size when they
    /// draw nothing. The text shrinks and moves to keep it inside the room; only one too long for it at the smallest
    /// size may pass it.
    Rect ink;

    /// Whether the ink is inside a room of that size, but for `leeway`, below it excepted for a text that flows.
    bool isInkWithin(Vec2 room, TextFit fit, float leeway) const;
};

/// Shapes the text, breaks it into lines and fits it to a room of that width and height.
TextLayout layOutText(std::string_view text, const TextStyle& style, Vec2 room);

/// Keeps the layout of one text until the text, its style, its room or the language changes.
class CachedLayout {
public:
    const TextLayout& of(const std::string& text, const TextStyle& style, Vec2 room);

private:
    std::string text_;
    std::string language_;
    TextStyle style_;
    Vec2 room_;
    TextLayout layout_;
};
