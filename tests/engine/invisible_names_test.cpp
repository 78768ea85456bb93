#include "engine/text/typed_text.h"

#include <gtest/gtest.h>

namespace {

// A name that draws nothing is no name, like one of blanks: the player or club would show with none.
TEST(InvisibleNames, AreNoNameButTheMarksInsideANameStay)
{
    struct Case {
        std::string given, kept;
    };
    const Case cases[] = {
        {"\u200d\u200c", ""},                 // joiners alone
        {" \u3164\u115f ", ""},               // the fillers of Hangul, which a font draws as blanks
        {"\u2800\u034f\ufe0f", ""},           // a blank of Braille, a joiner of marks, a variation selector
        {"\u00ad\u2060\u200f\U000E0041", ""}, // soft hyphen, word joiner, a mark of direction, a tag: from a file
        {"\u2764\ufe0f", "\u2764\ufe0f"},     // a heart drawn as emoji
        {"Al \U0001F468\u200d\U0001F467", "Al \U0001F468\u200d\U0001F467"},
        {"\u05e9\u05dc\u05d5\u05dd\u200f", "\u05e9\u05dc\u05d5\u05dd\u200f"},
    };
    for (const Case& each : cases)
        EXPECT_EQ(typing::cleaned(each.given, 16), each.kept) << each.given;
}

}
