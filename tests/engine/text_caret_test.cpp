#include "engine/text/font.h"
#include "engine/text/text_layout.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

// A caret is drawn from `caretGap` to `caretGap + caretWidth` right of the layout's end. Whichever side of the name it
// stands on, it keeps the same gap to the letters.
TEST(Caret, StandsAsFarFromTheLettersOnTheLeftAsOnTheRight)
{
    const struct {
        std::string_view text;
        bool isAtLeft;
    } cases[] = {{"Ali", false}, {"שלום", true}, {"محمد", true}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.text);
        const TextLayout layout = layOutText(entry.text, {fonts::standard()}, {400, 100});
        ASSERT_FALSE(layout.glyphs.empty());
        const float left = std::ranges::min(layout.glyphs, {}, [](auto& glyph) { return glyph.pen.x; }).pen.x;
        const float caretLeft = layout.end.x + caretGap, caretRight = caretLeft + caretWidth;
        if (entry.isAtLeft)
            EXPECT_NEAR(caretRight + caretGap, left, 0.01f);
        else
            EXPECT_NEAR(caretLeft - caretGap, left + layout.extent.x, 0.01f);
    }
}

}
