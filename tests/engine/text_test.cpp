/*
 * Checks layOutText, withoutMarkup and the unicode helpers by what they return; nothing is drawn.
 * A glyph id of 0 stands for a character that no font could supply, while size, extent and isCut
 * tell how a text was fitted.
 */
#include "engine/text/font.h"
#include "engine/text/text_layout.h"
#include "engine/text/unicode.h"

#include <gmock/gmock.h>

namespace {

TEST(Text, EveryScriptHasItsGlyphsInEveryFont)
{
    for (const char* name : {"Arial.ttf", "Fonts/BebasNeue SDF", "Fonts/college"}) {
        ASSERT_TRUE(fonts::find(name));
        for (const char* text :
             {"Straße İğdır", "Жёлтый", "Ελλάδα", "Tiếng Việt", "ผู้เล่น", "足球 體", "サッカー", "축구"}) {
            const TextLayout layout = layOutText(text, {fonts::find(name)}, {1000, 100});
            EXPECT_THAT(layout.glyphs, testing::Each(testing::Field(&PlacedGlyph::id, testing::Ne(0u))))
                << name << text;
            EXPECT_GT(layout.extent.x, 28) << name << text;
        }
    }
}

TEST(Text, ShrinksThenWrapsAndIsCutOnlyAsALastResort)
{
    const std::string_view words = "Borussia Unterhinterwaldkirchen", thai = "ผู้รักษาประตูของทีมชาติเล่นได้ดีมากในวันนี้";
    const float width = fonts::standard()->measure(words, 28).x;
    // The width is that of the words at size 28. At 0.8 of it a single line needs 28 * 0.8 = 22.4,
    // still above 22, so the text only shrinks; at 0.62 it would need 17.4, so it wraps instead.
    const struct {
        std::string_view text;
        Vec2 room;
        float leastSize;
        bool hasOneLine, isCut;
    } cases[] = {
        {words, {width, 80}, 28, true, false},
        {words, {width * 0.8f, 80}, 22, true, false},
        {words, {width * 0.62f, 80}, 22, false, false},
        {thai, {200, 120}, 24, false, false},
        {words, {60, 14}, 11, true, true},
        {words, {0, 0}, 11, true, true},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(fmt::format("{}", entry.room));
        const TextLayout layout = layOutText(entry.text, {}, entry.room);
        EXPECT_LE(layout.extent.x, entry.room.x + 0.5f);
        EXPECT_GE(layout.size, entry.leastSize);
        EXPECT_EQ(layout.extent.y == layout.size, entry.hasOneLine);
        EXPECT_EQ(layout.isCut, entry.isCut);
    }
}

TEST(Text, MarkupIsObeyedAndAnythingElseIsShown)
{
    EXPECT_EQ(withoutMarkup("a <b><color=red>b</color></b> <c> 1 < 2</color>"), "a b <c> 1 < 2");
    const TextLayout layout = layOutText("<color=#ff0000>a<i>b</i></color>\nc\xff", {.hasMarkup = true}, {500, 500});
    // The line break yields no glyph and the stray byte at the end yields one, so a, b, c and that
    // byte make four.
    ASSERT_EQ(layout.glyphs.size(), 4u);
    EXPECT_EQ(layout.glyphs[1].emphasis.color, colors::red);
    EXPECT_TRUE(layout.glyphs[1].emphasis.isItalic);
    EXPECT_FALSE(layout.glyphs[2].emphasis.color);
    EXPECT_LT(layout.glyphs[2].pen.y, layout.glyphs[1].pen.y);
}

TEST(Unicode, CapitalsFollowTheLanguageAndOrderIsADictionarys)
{
    // This has to stand before the switch to Turkish, under which the i of weiß would become İ.
    EXPECT_EQ(unicode::toUpper("weiß жёлтый"), "WEISS ЖЁЛТЫЙ");
    unicode::setLanguage("tr");
    EXPECT_EQ(unicode::toUpper("iyi"), "İYİ");
    // Plain byte order would fail both checks: Á starts above b, and Z lies below it.
    EXPECT_LT(unicode::compare("Álvarez", "baker"), 0);
    EXPECT_LT(unicode::compare("baker", "Zola"), 0);
}

}
