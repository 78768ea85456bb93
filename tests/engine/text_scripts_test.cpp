#include "engine/text/font.h"
#include "engine/text/text_layout.h"
#include "engine/text/typeface.h"
#include "engine/text/unicode.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace {

using testing::Each;
using testing::Field;
using testing::Ne;

const Font& font(const char* name)
{
    return *fonts::find(name);
}

TextLayout layOut(std::string_view text, const Font& in, TextAlign align = TextAlign::Left, Vec2 room = {1000, 100})
{
    return layOutText(text, {.font = &in, .align = align}, room);
}

/// The glyphs of the text from left to right on the screen.
std::vector<PlacedGlyph> leftToRight(TextLayout layout)
{
    std::ranges::stable_sort(layout.glyphs, {}, [](const PlacedGlyph& glyph) { return glyph.pen.x; });
    return layout.glyphs;
}

unsigned glyphOf(std::string_view text, const Font& in)
{
    return layOut(text, in).glyphs.at(0).id;
}

TEST(Scripts, NamesInEveryScriptAreDrawnAndRightToLeftOnesRunThatWay)
{
    const struct {
        std::string_view name, firstRead, lastRead; ///< The glyphs read first and last, each shaped on its own.
        bool isRightToLeft;
    } names[] = {
        {"שלום כהן", "ש", "ן", true},   {"Ali Öztürk", "A", "k", false}, {"राहुल शर्मा", "", "", false},
        {"ნიკა ბერიძე", "", "", false}, // No font of the list has Georgian; an installed one stands in.
        {"አበበ ቢቂላ", "", "", false},     {"தமிழ்", "", "", false},
    };
    for (const char* fontName : {"Arial.ttf", "Fonts/BebasNeue SDF", "Fonts/college"}) {
        const Font& lettering = font(fontName);
        for (const auto& entry : names) {
            SCOPED_TRACE(fmt::format("{} {}", fontName, entry.name));
            const std::vector<PlacedGlyph> glyphs = leftToRight(layOut(entry.name, lettering));
            ASSERT_FALSE(glyphs.empty());
            EXPECT_THAT(glyphs, Each(Field(&PlacedGlyph::id, Ne(0u))));
            if (entry.firstRead.empty())
                continue;
            const unsigned first = glyphOf(entry.firstRead, lettering), last = glyphOf(entry.lastRead, lettering);
            EXPECT_EQ(glyphs.front().id, entry.isRightToLeft ? last : first);
            EXPECT_EQ(glyphs.back().id, entry.isRightToLeft ? first : last);
        }
    }
}

TEST(Scripts, ArabicLettersJoinAndNumbersKeepTheirOrderBesideThem)
{
    for (const char* fontName : {"Arial.ttf", "Fonts/BebasNeue SDF"}) {
        SCOPED_TRACE(fontName);
        const Font& lettering = font(fontName);
        // A meem that begins a word has a form of its own, which a meem alone lacks.
        const unsigned initialMeem = leftToRight(layOut("مح", lettering)).back().id;
        EXPECT_NE(initialMeem, glyphOf("م", lettering));

        const std::vector<PlacedGlyph> name = leftToRight(layOut("محمد", lettering));
        EXPECT_THAT(name, Each(Field(&PlacedGlyph::id, Ne(0u))));
        EXPECT_EQ(name.back().id, initialMeem);

        // A joiner keeps the letter before it joined, as at the start of a word.
        EXPECT_EQ(leftToRight(layOut("ه\u200D", lettering)).back().id, leftToRight(layOut("هه", lettering)).back().id);
        EXPECT_NE(leftToRight(layOut("ه\u200D", lettering)).back().id, glyphOf("ه", lettering));

        // Read from the right: the name, then its number, whose digits run left to right.
        const unsigned one = glyphOf("1", lettering), zero = glyphOf("0", lettering);
        for (const std::string_view text : {"محمد 10", "Ali محمد 10"}) {
            SCOPED_TRACE(text);
            const std::vector<PlacedGlyph> glyphs = leftToRight(layOut(text, lettering));
            const auto at = [&](unsigned id) {
                return std::ranges::find(glyphs, id, &PlacedGlyph::id) - glyphs.begin();
            };
            const auto meem = std::ranges::find(glyphs, initialMeem, &PlacedGlyph::id) - glyphs.begin();
            EXPECT_LT(at(one), at(zero));
            EXPECT_LT(at(zero), meem);
            // The caret stands after the number, where the next digit would.
            const TextLayout layout = layOut(text, lettering);
            EXPECT_GT(layout.end.x, glyphs[at(zero)].pen.x);
            EXPECT_LT(layout.end.x, glyphs[meem].pen.x);
        }
    }
}

TEST(Scripts, AlignmentIsTheLabelsAndTheCaretFollowsTheLastCharacterRead)
{
    const Font& lettering = font("Arial.ttf");
    const float room = 400;
    const struct {
        std::string_view text;
        TextAlign align;
        bool caretAtLeft; ///< Of the glyphs, else at their right.
    } cases[] = {
        {"שלום", TextAlign::Left, true},   {"שלום", TextAlign::Right, true}, {"שלום ", TextAlign::Right, true},
        {"שלום", TextAlign::Centre, true}, {"محمد ", TextAlign::Left, true}, {"Ali", TextAlign::Right, false},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(fmt::format("{} {}", entry.text, static_cast<int>(entry.align)));
        const TextLayout layout = layOut(entry.text, lettering, entry.align, {room, 100});
        const std::vector<PlacedGlyph> glyphs = leftToRight(layout);
        ASSERT_FALSE(glyphs.empty());
        const float left = (room - layout.extent.x) * static_cast<float>(entry.align) / 2;
        EXPECT_NEAR(glyphs.front().pen.x, left, 0.01f);
        // Beside the glyphs, and past a blank at the end.
        const float reach = layout.size * (entry.text.ends_with(' ') ? 1.0f : 0.5f);
        if (entry.caretAtLeft) {
            EXPECT_LT(layout.end.x, glyphs.front().pen.x);
            EXPECT_GT(layout.end.x, glyphs.front().pen.x - reach);
        } else {
            EXPECT_GE(layout.end.x, left + layout.extent.x - 0.01f);
            EXPECT_LT(layout.end.x, left + layout.extent.x + reach);
        }
    }
}

TEST(Scripts, ARightToLeftTextTooLongForItsRoomEndsInAnEllipsisAtItsLeft)
{
    const Font& lettering = font("Arial.ttf");
    const TextLayout layout = layOut("שלום עליכם חברים יקרים מאוד", lettering, TextAlign::Left, {60, 14});
    ASSERT_TRUE(layout.isCut);
    const std::vector<PlacedGlyph> glyphs = leftToRight(layout);
    EXPECT_EQ(glyphs.front().id, glyphOf("…", lettering));
    EXPECT_EQ(glyphs.back().id, glyphOf("ש", lettering));
}

TEST(Scripts, TypingTakesOnlyWhatSomeFontDraws)
{
    for (const char32_t character : {U'a', U'ж', U'م', U'ש', U'क', U'ก', U'語', U'ნ', U' ', U'\u200C', U'\u200D'})
        EXPECT_TRUE(fonts::anyDraws(character)) << static_cast<unsigned>(character);
    // Controls, marks of layout, and private or unassigned code points, even one that the icons have.
    for (const char32_t character : {U'\t', U'\n', U'\u202E', U'\uE87D', U'\U000F0000', U'\u0378'})
        EXPECT_FALSE(fonts::anyDraws(character)) << static_cast<unsigned>(character);

    // An emoji is taken exactly when an installed font has it in outline, and then it is drawn.
    // Whether one has it depends on the machine's fonts, so the test asks only that the two agree.
    for (const std::string_view emoji : {"😀", "⚽", "❤", "🇫"}) {
        const TextLayout layout = layOut(emoji, font("Arial.ttf"));
        EXPECT_EQ(fonts::anyDraws(unicode::decode(emoji).front()), layout.glyphs.at(0).id != 0) << emoji;
    }
}

}

// Marks stacked on a letter, and the dots below an Arabic one, reach far beyond the lines: the text shrinks and moves
// until everything it draws is inside its room, and the fit check sees it.
TEST(Scripts, EverythingAGlyphDrawsStaysInsideTheRoom)
{
    const std::string acute = "\u0301", thaiTone = "\u0E49";
    std::string latin = "a", thai = "\u0E01";
    for (int i = 0; i < 15; ++i) {
        latin += acute;
        thai += thaiTone;
    }
    const struct {
        std::string text;
        Vec2 room;
        TextAlign align;
    } cases[] = {
        {latin, {500, 57}, TextAlign::Left},
        {thai, {500, 57}, TextAlign::Left},
        {latin + " علي", {500, 53}, TextAlign::Left},
        {"علي علي", {500, 53}, TextAlign::Left},
        {"نادي Zorvane 99", {500, 35}, TextAlign::Left},
        {"علي", {120, 30}, TextAlign::Centre},
    };
    for (const char* fontName : {"Fonts/BebasNeue SDF", "Fonts/LeagueGothic-Regular SDF"}) {
        for (const auto& entry : cases) {
            SCOPED_TRACE(fmt::format("{} {}", fontName, entry.text));
            const TextLayout layout =
                layOutText(entry.text, {.font = &font(fontName), .size = 50, .align = entry.align}, entry.room);
            ASSERT_FALSE(layout.glyphs.empty());
            EXPECT_TRUE(layout.isInkWithin(entry.room, TextFit::Shrink, 0.5f))
                << layout.ink.x << " " << layout.ink.y << " " << layout.ink.width << " " << layout.ink.height;
            EXPECT_GT(layout.ink.height, layout.size) << "the marks or the dots are not measured";
        }
    }

    // A plain name is neither shrunk nor moved for its ink.
    const TextLayout plain = layOutText("DANIEL", {.font = &font("Fonts/BebasNeue SDF"), .size = 50}, {500, 57});
    EXPECT_EQ(plain.size, 50);
    EXPECT_TRUE(plain.isInkWithin({500, 57}, TextFit::Shrink, 0.5f));
}

// An outline, bold and a slant draw beyond the letters' own shapes: the ink takes them in, so that a label that only
// just holds its plain letters shrinks or moves until what the painter draws round them is inside too.
TEST(Scripts, TheInkTakesInTheOutlineTheBoldAndTheSlant)
{
    const TextStyle plain{
        .font = &font("Fonts/BebasNeue SDF"), .size = 50, .align = TextAlign::Left, .hasMarkup = true};
    const TextLayout bare = layOutText("HIM", plain, {1000, 100});
    ASSERT_GT(bare.ink.width, 0);
    const Vec2 room(bare.ink.xMax() + 0.5f, 100);
    const struct {
        std::string text;
        float outline; ///< In the room's units.
        bool isBold, isItalic;
    } cases[] = {
        {"HIM", 4, false, false},
        {"HIM", 40, false, false},
        {"<b>HIM</b>", 0, true, false},
        {"<i>HIM</i>", 0, false, true},
        {"<b><i>HIM</i></b>", 2, true, true},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(fmt::format("{} outlined {}", entry.text, entry.outline));
        TextStyle style = plain;
        style.outline = entry.outline;
        const TextLayout layout = layOutText(entry.text, style, room);
        ASSERT_FALSE(layout.glyphs.empty());

        // The letters' own outlines, and how far the painter draws beyond them, in ems.
        Vec2 low(1e9f), high(-1e9f);
        for (const PlacedGlyph& glyph : layout.glyphs) {
            const Rect ink = glyph.face->inkOf(glyph.id);
            low = min(low, glyph.pen / layout.size + Vec2(ink.xMin(), ink.yMin()));
            high = max(high, glyph.pen / layout.size + Vec2(ink.xMax(), ink.yMax()));
        }
        const float spread = std::min(entry.outline / layout.size, outlineReach) + (entry.isBold ? boldSpread : 0);
        const float lean = entry.isItalic ? ((high.y - low.y) / 2 + spread) * italicSlant : 0;
        EXPECT_NEAR(layout.ink.width / layout.size, high.x - low.x + 2 * (spread + lean), 0.002f);
        EXPECT_NEAR(layout.ink.height / layout.size, high.y - low.y + 2 * spread, 0.002f);
        EXPECT_TRUE(layout.isInkWithin(room, TextFit::Shrink, 0.5f))
            << layout.ink.x << " " << layout.ink.y << " " << layout.ink.width << " " << layout.ink.height;
    }
}

// The Arabic word of a club's name is read from the right, keeps its blank, and none of its ink falls on the number.
TEST(Scripts, AnArabicWordBesideLatinAndDigitsKeepsItsBlankAndItsDots)
{
    const Font& lettering = font("Fonts/BebasNeue SDF");
    for (const TextAlign align : {TextAlign::Left, TextAlign::Centre}) {
        const TextLayout layout =
            layOutText("نادي Zorvane 99", {.font = &lettering, .size = 28, .align = align}, {500, 35});
        const std::vector<PlacedGlyph> glyphs = leftToRight(layout);
        ASSERT_EQ(glyphs.size(), 13u);
        const PlacedGlyph& lastNine = glyphs[8];
        const PlacedGlyph& firstArabic = glyphs[9];
        ASSERT_EQ(lastNine.id, glyphOf("9", lettering));
        const float nineEnd = lastNine.pen.x + lastNine.face->inkOf(lastNine.id).xMax() * layout.size;
        float arabicStart = 1e9f;
        for (std::size_t i = 9; i < glyphs.size(); ++i)
            arabicStart =
                std::min(arabicStart, glyphs[i].pen.x + glyphs[i].face->inkOf(glyphs[i].id).xMin() * layout.size);
        EXPECT_GT(arabicStart - nineEnd, 0.15f * layout.size) << "no blank between the number and the word";
        EXPECT_NE(firstArabic.face, lastNine.face);
    }
}
