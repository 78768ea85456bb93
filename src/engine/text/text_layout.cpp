#include "engine/text/text_layout.h"

#include "engine/text/font.h"
#include "engine/text/typeface.h"
#include "engine/text/unicode.h"

#include <algorithm>
#include <limits>

namespace {

constexpr float capitalHeight = 0.71f; // Of all our typefaces, near enough; lines are centred on it.
constexpr float tabStop = 2;
constexpr float boldWidening = 0.025f;
constexpr float smallestSize = 11;
constexpr float smallestNameSize = smallestSize / 2;
constexpr float shrinkStep = 0.96f;
constexpr float breakLabelBelow = 0.7f; // The share of its size under which a label tries several lines.
constexpr float breakWordBelow = 0.5f;  // The same for a label without blanks, such as a name in Japanese.
constexpr float unlimited = std::numeric_limits<float>::infinity();
constexpr float inkLeeway = 0.5f; // Of the room's units: as far as a text's lines may pass its room.
constexpr float caretRoom =
    caretGap + caretWidth + caretGap; // To a letter at the caret's right, as much as at its left.

/// A glyph before it has a place. Lengths are in ems.
struct Shaped {
    const Typeface* face;
    Typeface::Glyph glyph; ///< Its cluster counts from the text's first character.
    Emphasis emphasis;
    char32_t character;
    bool mayStartLine;
    std::uint8_t level = 0;          ///< Odd from right to left.
    std::uint8_t paragraphLevel = 0; ///< That of its paragraph, which blanks at the end of a line take.

    bool isBlank() const { return character == U' ' || character == U'\t' || character == U'\n'; }
    float penAfter(float pen) const
    {
        return character == U'\t' ? (std::floor(pen / tabStop) + 1) * tabStop : pen + glyph.advance;
    }
};

struct Line {
    std::size_t first = 0, end = 0;
    float width = 0; ///< Ems, without the blanks at its end.
};

// A word in two typefaces looks broken, so an alphabet that the preferred face covers only in part goes to the next
// face as a whole.
std::size_t firstSuitableFace(const Font& font, std::u32string_view characters)
{
    if (font.faces.size() < 2)
        return 0;
    const Typeface& preferred = Typeface::named(font.faces[0]);
    const auto isMissingLetter = [&](char32_t character) {
        const bool isAlphabetic = character > U' ' && (character < 0x530 || (character >> 8) == 0x1E);
        return isAlphabetic && !preferred.has(character) && Typeface::named(font.faces[1]).has(character);
    };
    // Vietnamese words with and without its own letters stand side by side, so they all take the same face.
    if (unicode::language() == "vi" && isMissingLetter(U'Ệ'))
        return 1;
    return std::ranges::any_of(characters, isMissingLetter) ? 1 : 0;
}

// An accent or a joiner stays in the typeface of its letter where it can, since only that one knows where it goes. A
// character that none of the font's typefaces has is drawn by any installed one that has it.
std::vector<const Typeface*> chooseFaces(const Font& font, std::u32string_view characters)
{
    const std::size_t first = firstSuitableFace(font, characters);
    const Typeface* usual = &Typeface::named(font.faces[first]);
    std::vector<const Typeface*> chosen;
    for (const char32_t character : characters) {
        const Typeface* face = usual;
        if (!chosen.empty() && unicode::extendsPrevious(character) &&
            (chosen.back()->has(character) || unicode::isIgnorable(character))) {
            chosen.push_back(chosen.back());
            continue;
        }
        bool isFound = character <= U' ' || face->has(character);
        for (std::size_t i = first + 1; !isFound && i < font.faces.size(); ++i) {
            face = &Typeface::named(font.faces[i]);
            isFound = face->has(character);
        }
        if (!isFound && !unicode::isIgnorable(character)) {
            if (const Typeface* standIn = Typeface::covering(character, font.faces))
                face = standIn;
        }
        chosen.push_back(face);
    }
    return chosen;
}

std::vector<Shaped> shape(std::string_view text, const Font& font, bool hasMarkup)
{
    std::u32string characters;
    std::vector<Emphasis> emphases;
    for (const MarkedText& piece : hasMarkup ? readMarkup(text) : std::vector{MarkedText{std::string(text)}}) {
        characters += unicode::decode(font.isAllCapitals ? unicode::toUpper(piece.text) : piece.text);
        std::erase(characters, U'\r');
        emphases.resize(characters.size(), piece.emphasis);
    }
    const std::vector<const Typeface*> faces = chooseFaces(font, characters);
    const std::vector<bool> lineStarts = unicode::lineStarts(characters);
    const unicode::Directions directions = unicode::directions(characters);

    // Glyphs are kept in the order of reading, so that lines break as they read; `place` puts them in the order of the
    // screen. A run is of one typeface and one direction.
    std::vector<Shaped> shaped;
    for (std::size_t first = 0, end = 0; first < characters.size(); first = end) {
        while (end < characters.size() && faces[end] == faces[first] &&
               directions.levelOf(end) == directions.levelOf(first))
            ++end;
        const bool isRightToLeft = directions.levelOf(first) % 2 == 1;
        std::vector<Typeface::Glyph> glyphs =
            faces[first]->shape(std::u32string_view(characters).substr(first, end - first), isRightToLeft);
        if (isRightToLeft)
            std::ranges::reverse(glyphs);
        std::size_t previous = characters.size();
        for (Typeface::Glyph glyph : glyphs) {
            const std::size_t at = first + glyph.cluster;
            if (characters[at] == U'\n')
                glyph.advance = 0;
            if (emphases[at].isBold && glyph.advance > 0)
                glyph.advance += boldWidening;
            glyph.cluster = at;
            shaped.push_back({faces[first], glyph, emphases[at], characters[at], lineStarts[at] && at != previous,
                              directions.levelOf(at), directions.paragraphLevelOf(at)});
            previous = at;
        }
    }
    return shaped;
}

// A word wider than the line stays whole: the caller shrinks the text instead.
Line takeLine(const std::vector<Shaped>& shaped, std::size_t first, float widest)
{
    Line line{first, first};
    std::optional<Line> upToLastBreak;
    for (float pen = 0; line.end < shaped.size();) {
        const Shaped& next = shaped[line.end];
        if (next.mayStartLine && line.end > first)
            upToLastBreak = line;
        pen = next.penAfter(pen);
        if (!next.isBlank() && pen > widest && upToLastBreak)
            return *upToLastBreak;
        if (!next.isBlank())
            line.width = pen;
        ++line.end;
        if (next.character == U'\n')
            break;
    }
    return line;
}

/// The text broken into lines at one size.
struct Setting {
    float size = 0;
    std::vector<Line> lines;
    Vec2 extent;

    Setting(const std::vector<Shaped>& shaped, const TextStyle& style, float atSize, float width) : size(atSize)
    {
        do {
            lines.push_back(takeLine(shaped, lines.empty() ? 0 : lines.back().end, width / size));
            extent.x = std::max(extent.x, lines.back().width * size);
        } while (lines.back().end < shaped.size());
        extent.y = size * (1 + (lines.size() - 1) * style.lineSpacing);
    }

    bool fits(Vec2 room) const { return extent.x <= room.x + 0.5f && extent.y <= room.y + 0.5f; }
};

Setting largestWrapped(const std::vector<Shaped>& shaped, const TextStyle& style, Vec2 room, float smallest)
{
    Setting setting(shaped, style, style.size, room.x);
    while (!setting.fits(room) && setting.size > smallest)
        setting = Setting(shaped, style, std::max(setting.size * shrinkStep, smallest), room.x);
    return setting;
}

Setting fitted(const std::vector<Shaped>& shaped, const TextStyle& style, Vec2 room)
{
    const float smallest =
        std::min(style.isName && style.fit == TextFit::Shrink ? smallestNameSize : smallestSize, style.size);
    if (style.fit == TextFit::Wrap || style.fit == TextFit::Flow)
        return largestWrapped(shaped, style, room, smallest);

    const Setting natural(shaped, style, style.size, unlimited);
    if (natural.fits(room))
        return natural;
    const float share = std::min(room.x / std::max(natural.extent.x, 1.0f), room.y / natural.extent.y);
    const Setting shrunk(shaped, style, std::max(style.size * share, smallest), unlimited);
    if (share >= (std::ranges::any_of(shaped, &Shaped::isBlank) ? breakLabelBelow : breakWordBelow))
        return shrunk;
    const Setting wrapped = largestWrapped(shaped, style, room, smallest);
    return wrapped.fits(room) && (wrapped.size > shrunk.size || !shrunk.fits(room)) ? wrapped : shrunk;
}

// Drops the lines that the room is too low for, and ends whatever is left unfinished with an ellipsis.
bool cutToRoom(std::vector<Shaped>& shaped, Setting& setting, const TextStyle& style, const Font& font, Vec2 room)
{
    const std::size_t lineCount = setting.lines.size();
    while (setting.lines.size() > 1 && setting.extent.y > room.y + 0.5f) {
        setting.lines.pop_back();
        setting.extent.y -= setting.size * style.lineSpacing;
    }

    const Shaped ellipsis = shape("…", font, false).front();
    const float widest = room.x / setting.size;
    bool isCut = false;
    for (Line& line : setting.lines) {
        const bool precedesDropped = setting.lines.size() < lineCount && &line == &setting.lines.back();
        if (line.end == line.first || (line.width <= widest && !precedesDropped))
            continue;
        std::size_t last = line.first;
        float pen = 0;
        while (last + 1 < line.end && shaped[last].penAfter(pen) + ellipsis.glyph.advance <= widest)
            pen = shaped[last++].penAfter(pen);
        const Shaped cut = shaped[last];
        shaped[last] = ellipsis;
        shaped[last].glyph.cluster = cut.glyph.cluster;
        shaped[last].level = cut.level;
        shaped[last].paragraphLevel = cut.paragraphLevel;
        line = {line.first, last + 1, pen + ellipsis.glyph.advance};
        isCut = true;
    }
    setting.extent.x = std::min(setting.extent.x, room.x);
    return isCut;
}

/// A line's glyphs in the order of the screen, from left to right, and the levels that they run at there: blanks at
/// the end of the line, and those before a tab, run the way of their paragraph, so that in a right-to-left one they
/// stand at its left. A line all from left to right, as most are, is left in the order of reading.
class ScreenOrder {
public:
    ScreenOrder(const std::vector<Shaped>& shaped, const Line& line) : first_(line.first), count_(line.end - line.first)
    {
        const auto begin = shaped.begin() + static_cast<std::ptrdiff_t>(line.first);
        if (std::all_of(begin, begin + static_cast<std::ptrdiff_t>(count_), [](auto& item) { return item.level == 0; }))
            return;

        bool isBeforeBreak = true;
        levels_.resize(count_);
        for (std::size_t i = count_; i-- > 0;) {
            const Shaped& item = shaped[first_ + i];
            isBeforeBreak = (isBeforeBreak && item.isBlank()) || item.character == U'\t';
            levels_[i] = isBeforeBreak ? item.paragraphLevel : item.level;
        }
        order_ = unicode::visualOrder(levels_);
        isRightToLeft_ = shaped[line.first].paragraphLevel % 2 == 1;
    }

    std::size_t size() const { return count_; }
    /// The glyph at that place from the left.
    std::size_t operator[](std::size_t place) const
    {
        return first_ + (order_.empty() ? place : static_cast<std::size_t>(order_[place]));
    }
    bool runsRightToLeft(std::size_t glyph) const { return !levels_.empty() && levels_[glyph - first_] % 2 == 1; }
    bool isRightToLeft() const { return isRightToLeft_; }

private:
    std::size_t first_, count_;
    std::vector<std::uint8_t> levels_;
    std::vector<int> order_;
    bool isRightToLeft_ = false;
};

void place(const std::vector<Shaped>& shaped, const Setting& setting, const TextStyle& style, Vec2 room,
           TextLayout& layout)
{
    const float shareToTheLeft = static_cast<int>(style.align) / 2.0f;
    const float shareAbove = static_cast<int>(style.level) / 2.0f;
    const float top = room.y - (room.y - setting.extent.y) * shareAbove;
    float baseline = top - setting.size * (1 + capitalHeight) / 2;
    for (const Line& line : setting.lines) {
        const ScreenOrder order(shaped, line);

        // The line's width leaves out the blanks at its end, which in a right-to-left paragraph stand at its left.
        float leftEdge = 0;
        if (order.isRightToLeft()) {
            std::size_t blanksFrom = line.end;
            while (blanksFrom > line.first && shaped[blanksFrom - 1].isBlank())
                --blanksFrom;
            for (std::size_t i = 0; i < order.size() && order[i] >= blanksFrom; ++i)
                leftEdge = shaped[order[i]].penAfter(leftEdge);
        }

        // The next character would follow the last one read: at its right, or at its left if it runs right to left.
        const std::size_t lastRead = line.end > line.first ? shaped[line.end - 1].glyph.cluster : 0;
        const bool caretAtLeft = line.end > line.first && order.runsRightToLeft(line.end - 1);
        float caret = caretAtLeft ? unlimited : 0;

        const Vec2 origin{(room.x - line.width * setting.size) * shareToTheLeft - leftEdge * setting.size, baseline};
        float pen = 0;
        for (std::size_t i = 0; i < order.size(); ++i) {
            const Shaped& item = shaped[order[i]];
            if (!item.isBlank()) {
                const Vec2 at = origin + (Vec2(pen, 0) + item.glyph.offset) * setting.size;
                layout.glyphs.push_back({item.face, item.glyph.id, at, item.emphasis});
            }
            const float before = pen;
            pen = item.penAfter(pen);
            if (item.glyph.cluster == lastRead)
                caret = caretAtLeft ? std::min(caret, before) : std::max(caret, pen);
        }
        layout.end = origin + Vec2((order.size() > 0 ? caret : pen) * setting.size - (caretAtLeft ? caretRoom : 0), 0);
        baseline -= setting.size * style.lineSpacing;
    }
}

/// The box round the ink of the placed glyphs as the painter draws them, outline, bold and slant included; of no size
/// when none draws anything.
Rect inkOf(const TextLayout& layout, float outline)
{
    const float outlineSpread = layout.size > 0 ? std::min(outline / layout.size, outlineReach) : 0;
    Vec2 low(unlimited), high(-unlimited);
    for (const PlacedGlyph& glyph : layout.glyphs) {
        const Rect ink = glyph.face->inkOf(glyph.id);
        if (ink.width <= 0 || ink.height <= 0)
            continue;
        const float spread = outlineSpread + (glyph.emphasis.isBold ? boldSpread : 0);
        // The slant turns about the glyph's middle, so its top leans right and its foot left.
        const float lean = glyph.emphasis.isItalic ? (ink.height / 2 + spread) * italicSlant : 0;
        low = min(low, glyph.pen + Vec2(ink.xMin() - spread - lean, ink.yMin() - spread) * layout.size);
        high = max(high, glyph.pen + Vec2(ink.xMax() + spread + lean, ink.yMax() + spread) * layout.size);
    }
    return low.x <= high.x ? Rect::fromCorners(low, high) : Rect{};
}

TextLayout setOut(const std::vector<Shaped>& shaped, const TextStyle& style, const Font& font, Vec2 room, Vec2 limit)
{
    Setting setting = fitted(shaped, style, limit);
    TextLayout layout;
    std::vector<Shaped> cut;
    if (!setting.fits(limit)) {
        cut = shaped;
        layout.isCut = cutToRoom(cut, setting, style, font, limit);
    }
    layout.size = setting.size;
    layout.extent = shaped.empty() ? Vec2() : setting.extent;
    place(cut.empty() ? shaped : cut, setting, style, room, layout);
    layout.ink = inkOf(layout, style.outline);
    return layout;
}

/// Where the ink of a text may go: its room, and below it too for one that flows down a scroll view.
Rect inkRoom(TextFit fit, Vec2 room)
{
    constexpr float below = 1e6f;
    return fit == TextFit::Flow ? Rect::fromCorners({0, -below}, room) : Rect{0, 0, room.x, room.y};
}

bool isWithinSize(const Rect& ink, const Rect& within)
{
    return ink.width <= within.width + inkLeeway && ink.height <= within.height + inkLeeway;
}

// Only ink that is well outside is moved, so that text that was inside stays where it was.
void moveInkInto(const Rect& within, TextLayout& layout)
{
    const auto shiftAlong = [](float low, float high, float from, float to) {
        if (high - low > to - from + inkLeeway)
            return 0.0f;
        return low < from - inkLeeway ? from - low : high > to + inkLeeway ? to - high : 0.0f;
    };
    const Rect& ink = layout.ink;
    if (ink.width <= 0)
        return;
    const Vec2 shift(shiftAlong(ink.xMin(), ink.xMax(), within.xMin(), within.xMax()),
                     shiftAlong(ink.yMin(), ink.yMax(), within.yMin(), within.yMax()));
    if (shift == Vec2(0))
        return;
    for (PlacedGlyph& glyph : layout.glyphs)
        glyph.pen += shift;
    layout.end += shift;
    layout.ink.x += shift.x;
    layout.ink.y += shift.y;
}

}

TextLayout layOutText(std::string_view text, const TextStyle& style, Vec2 room)
{
    if (!(style.size > 0))
        return {};
    const Font& font = style.font ? *style.font : *fonts::standard();
    const std::vector<Shaped> shaped = shape(text, font, style.hasMarkup);

    const Vec2 limit = style.fit == TextFit::Overflow ? Vec2(unlimited)
                       : style.fit == TextFit::Flow   ? Vec2(room.x, unlimited)
                                                      : room;
    TextLayout layout = setOut(shaped, style, font, room, limit);
    if (style.fit == TextFit::Overflow)
        return layout;

    // Marks stacked on a letter, or the dots under an Arabic one, can reach far beyond the lines: the text shrinks
    // until its ink is no bigger than the room, and moves until it is inside.
    const Rect within = inkRoom(style.fit, room);
    // A letter under as many marks as a name field takes would need more than the room at any readable size: its ink
    // is kept inside all the same, smaller than the smallest size of plain text. A text cut short is not shrunk more.
    const float smallest = std::min(smallestSize / 3, style.size);
    for (int tries = 0; tries < 3 && !layout.isCut && !isWithinSize(layout.ink, within) && layout.size > smallest;
         ++tries) {
        TextStyle smaller = style;
        const float share = std::min(within.width / layout.ink.width, within.height / layout.ink.height);
        smaller.size = std::max(layout.size * std::min(share, 1 - (1 - shrinkStep) / 4), smallest);
        layout = setOut(shaped, smaller, font, room, limit);
    }
    moveInkInto(within, layout);
    return layout;
}

bool TextLayout::isInkWithin(Vec2 room, TextFit fit, float leeway) const
{
    const Rect within = inkRoom(fit, room);
    return ink.width <= 0 || (ink.xMin() >= within.xMin() - leeway && ink.xMax() <= within.xMax() + leeway &&
                              ink.yMin() >= within.yMin() - leeway && ink.yMax() <= within.yMax() + leeway);
}

const TextLayout& CachedLayout::of(const std::string& text, const TextStyle& style, Vec2 room)
{
    // A room that only moves differs by rounding from frame to frame.
    if (text != text_ || style != style_ || distance(room, room_) > 0.05f || language_ != unicode::language()) {
        layout_ = layOutText(text, style, room);
        text_ = text;
        style_ = style;
        room_ = room;
        language_ = unicode::language();
    }
    return layout_;
}
