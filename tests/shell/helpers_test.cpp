/*
 * Pins the small shared helpers to exact results: random draws, angles, easing, number and text
 * formatting, text files, colours and scene objects. Chance and time are taken out first: a test
 * that draws sets the random source or its seed, and the easing test sets the clock, so that
 * expected values can be worked out by hand. Both settings outlast the call that makes them, so a
 * later draw or easing in the same test still runs on the last one.
 */
#include "engine/core/clocks.h"
#include "engine/core/objects/stage.h"
#include "engine/core/random.h"
#include "engine/storage/files.h"
#include "engine/system/host.h"
#include "engine/text/number_marks.h"
#include "engine/ui/graphics/image.h"
#include "shell/helpers/colors.h"
#include "shell/helpers/easing.h"
#include "shell/helpers/formatting.h"
#include "shell/helpers/geometry.h"
#include "shell/helpers/random_draws.h"
#include "shell/helpers/scene_objects.h"
#include "shell/helpers/text_files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>

using namespace Game_GlobalFunc;
using testing::ElementsAre;

namespace {

/// How often each value comes up when the draw is given each of its `total` outcomes once.
std::vector<int> weightsOf(int total, const std::function<int()>& draw)
{
    std::map<int, int> counts;
    for (int outcome = 0; outcome < total; ++outcome) {
        // The middle of each of `total` equal slices, such as 0.5/90 to 89.5/90, stays clear of
        // the borders where rounding could tip a draw into its neighbour. The count is exact only
        // for a draw that takes a single random number.
        rng::setSource([=] { return (outcome + 0.5) / total; });
        ++counts[draw()];
    }
    // The map sorts by value, so the weights run from the lowest value up. A value that never came
    // up has no entry and makes the list shorter, not zero in its place.
    std::vector<int> weights;
    for (const auto& [value, count] : counts)
        weights.push_back(count);
    return weights;
}

TEST(RandomDraws, HaveExactlyTheirWeights)
{
    // Weights start at 10 on the edge and climb to a peak. From 0 to 4 with the peak at 1, they
    // fall from 30 to 10 in three steps of 6.67, cut to 23 and 16. A peak of 99 outside 1 to 5
    // counts as 5.
    EXPECT_THAT(weightsOf(90, [] { return RandomGaussian(1, 5); }), ElementsAre(10, 20, 30, 20, 10));
    EXPECT_THAT(weightsOf(80, [] { return RandomGaussian(0, 3); }), ElementsAre(20, 30, 20, 10));
    EXPECT_THAT(weightsOf(89, [] { return RandomSkew(0, 4, 1); }), ElementsAre(10, 30, 23, 16, 10));
    EXPECT_THAT(weightsOf(100, [] { return RandomSkew(1, 5, 99); }), ElementsAre(10, 15, 20, 25, 30));
    EXPECT_THAT(weightsOf(100, [] { return RandomRoll(30); }), ElementsAre(70, 30));

    // The climb from 10 to 160 takes 14 steps of 10.71. The eighth weight is 84 although exact
    // arithmetic gives 85, so the list also holds the helper to its floating-point rounding; the
    // total of 2468 depends on it.
    const std::vector<int> wide = weightsOf(2468, [] { return RandomSkew(1, 30, 15); });
    EXPECT_THAT(std::vector(wide.begin(), wide.begin() + 16),
                ElementsAre(10, 20, 31, 42, 52, 63, 74, 84, 95, 106, 117, 127, 138, 149, 160, 150));
    // A range that is reversed or holds one number gives its lower bound.
    EXPECT_EQ(RandomSkew(5, 4, 0), 5);
    EXPECT_EQ(RandomGaussian(5, 5), 5);
}

TEST(RandomDraws, AveragedNumbersKeepTheirMeanAndReachTheNearerBound)
{
    rng::seed(3);
    const std::vector<float> values = NumbersWhichAverage(11, 17, 30, 20);
    EXPECT_NEAR(std::accumulate(values.begin(), values.end(), 0.0f) / 11, 20, 1e-3);
    // The mean of 20 lies 3 above the lower bound and 10 below the upper one. The farthest value
    // may stray by 3 only, so all of them stay within 17 to 23.
    EXPECT_NEAR(std::max(20 - std::ranges::min(values), std::ranges::max(values) - 20), 3, 1e-3);
    EXPECT_TRUE(NumbersWhichAverage(0, 1, 2, 1.5f).empty());
}

TEST(RandomDraws, PicksAreTheNumbersDrawnInTheirOrder)
{
    rng::setSource([] { return 0.999; });
    // A draw of 0.999 takes the last number still left: 19 of twenty, 18 of nineteen, 17 of
    // eighteen. Asked for three out of two, the helper stops at two and repeats none.
    EXPECT_THAT(PickNumbersFromRange(3, 20, true, 0), ElementsAre(19, 18, 17));
    EXPECT_THAT(PickNumbersFromRange(3, 2, false, 0), ElementsAre(1, 0));
}

TEST(Geometry, HeadingsRunClockwiseFromUp)
{
    const std::tuple<Vec2, float, float> cases[] = {{{0, 1}, 0, 0},      {{1, 0}, 90, 90},      {{0, -1}, 180, 180},
                                                    {{-1, 0}, -90, 270}, {{-1, -1}, -135, 225}, {{-1, 1}, -45, 315}};
    for (const auto& [to, signedHeading, fullHeading] : cases) {
        EXPECT_NEAR(Angle({0, 0}, to), signedHeading, 1e-3);
        EXPECT_NEAR(Angle360({0, 0}, to), fullHeading, 1e-3);
    }
    EXPECT_EQ(Angle({3, 3}, {3, 3}), 0);
    // The first angle less the second, brought into the half turn either way: 190 becomes 190 -
    // 360 = -170, and -190 becomes 170.
    EXPECT_EQ(DeltaAngle(190, 0), -170);
    EXPECT_EQ(DeltaAngle(-170, 20), 170);
}

TEST(Geometry, NumbersDifferByMoreThanAQuarterWhateverTheToleranceSays)
{
    for (const float tolerance : {0.0f, 0.25f, 5.0f}) {
        // A difference of exactly 0.25 does not count yet; both numbers are exact in binary, so
        // the border is tested without rounding.
        EXPECT_FALSE(isDifferent(1, 1.25f, tolerance));
        EXPECT_TRUE(isDifferent(1, 1.26f, tolerance));
    }
}

TEST(Easing, EndsExactlyAndRunsBackwardsBeforeItsStart)
{
    clocks::reset(10);
    for (const Lerp_Type type : enumMembers<Lerp_Type>()) {
        EXPECT_EQ(lerp(3, 7, 2, 4, type), 7);
        // Start and end coincide here, so a share of the elapsed time would divide by zero; the
        // target is expected instead.
        EXPECT_EQ(lerp(3, 7, 10, 10, type), 7);
    }
    // The clock stands half a duration before the start. EASE_OUT holds at 0, while EASE_IN gives
    // 1 - cos(45°) = 0.293.
    EXPECT_EQ(lerp(0, 1, 11, 13, Lerp_Type::EASE_OUT), 0);
    EXPECT_NEAR(lerp(0, 1, 11, 13, Lerp_Type::EASE_IN), 0.293, 1e-3);
    // A quarter of the way, smoothed twice by 3t² - 2t³: 0.25 gives 0.156, and that gives 0.0656.
    EXPECT_NEAR(Game_GlobalFunc::move(Vec3(0), Vec3(1), 9, 13).x, 0.0656, 1e-4);
    EXPECT_NEAR(textFlash(1, 0.125f), 0.75, 1e-4);

    Lerp count;
    lerpInit(count, 0, 101, 9, 11);
    lerpUpdate(count);
    // Half way to 101 is 50.5, shown as 50; past the end the count must reach 101 and clear its
    // running flag.
    EXPECT_EQ(std::pair(count.lerp, count.current_int), std::pair(true, 50));
    clocks::reset(12);
    lerpUpdate(count);
    EXPECT_EQ(std::pair(count.lerp, count.current_int), std::pair(false, 101));
}

TEST(Formatting, ShortensAmountsAtEachBorder)
{
    // Shortening begins at 10,000. The unit is chosen before rounding, so 999,999 reads 1000k and
    // not 1M.
    const std::pair<std::int64_t, const char*> cases[] = {{0, "0"},
                                                          {-999, "-999"},
                                                          {9'999, "9,999"},
                                                          {10'000, "10k"},
                                                          {12'345, "12.35k"},
                                                          {-12'346, "-12.35k"},
                                                          {99'999, "100k"},
                                                          {123'456, "123.5k"},
                                                          {999'999, "1000k"},
                                                          {1'500'000, "1.5M"},
                                                          {250'000'000, "250M"},
                                                          {1'234'567'890, "1.23B"},
                                                          {12'345'678'901, "12.3B"}};
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(FormatNumber(amount), text);
    // A negative amount in the millions is written out in full, unlike the negative thousands
    // above.
    EXPECT_EQ(FormatNumber(-1'500'000), "-1,500,000");
}

TEST(Formatting, ReadsAndWritesSmallTexts)
{
    std::string suffixes;
    for (const int place : {1, 2, 3, 4, 11, 12, 13, 21, 23, 111})
        suffixes += getOrdinalSuffix(place) + ' ';
    EXPECT_EQ(suffixes, "st nd rd th th th th st rd th ");

    // Currency sign, group comma and "k" are dropped, and the "k" does not multiply. A minus
    // between digits makes the text no number, which gives 0.
    EXPECT_EQ(getNumberFromText("£-1,234.5k"), -1234.5f);
    EXPECT_EQ(getNumberFromText("2-1"), 0);
    EXPECT_EQ(getNumberFromText(""), 0);
    // Letters are counted, not bytes: each Cyrillic letter takes two in UTF-8. A space follows
    // every full group, even the last.
    EXPECT_EQ(textAddSpaces("СИНИЙ", 2), "СИ НИ Й");
    EXPECT_EQ(textAddSpaces("AB", 1), "A B ");
}

TEST(Formatting, EachLanguageHasItsOwnMarks)
{
    EXPECT_EQ(unicode::numberMarks("de_DE").group, ".");
    EXPECT_EQ(unicode::numberMarks("de_DE").decimal, ",");
    EXPECT_EQ(unicode::numberMarks("ar_EG").group, ",");
}

TEST(Formatting, NumbersOnOneScreenGiveEachMarkOneMeaning)
{
    struct Case {
        const char* device;
        std::int64_t cash;
        int score;
        double rating;
        const char* cashShown;
        const char* scoreShown;
        const char* ratingShown;
    };
    // One set of marks serves all three texts, so a comma cannot mean decimals in one and
    // thousands in another. 0.125 lies exactly half way and goes to the even digit, 0,12.
    for (const Case& shown : {
             Case{"en_GB", 40'950'000, 128'170, 7, "40.95M", "128,170", "7.00"},
             Case{"de_DE", 40'950'000, 128'170, 7, "40,95M", "128.170", "7,00"},
             Case{"tr_TR", -12'346, 9'999, 6.5, "-12,35k", "9.999", "6,50"},
             Case{"de_DE", 9'999, 0, 0.125, "9.999", "0", "0,12"},
         }) {
        SCOPED_TRACE(shown.device);
        const unicode::NumberMarks marks = unicode::numberMarks(shown.device);
        EXPECT_EQ(FormatNumber(shown.cash, marks), shown.cashShown);
        EXPECT_EQ(FormatNumber(shown.score, marks), shown.scoreShown);
        EXPECT_EQ(FormatDecimal(shown.rating, 2, marks), shown.ratingShown);
    }
}

TEST(TextFiles, LinesLoseTheirEndsButTheRowsOfADataFileKeepThem)
{
    const std::filesystem::path file = host::dataFolder() / "lines.txt";
    EXPECT_THROW(readLinesFromFile(file), storage::Error);
    writeLinesToFile(file, {"\xEF\xBB\xBFone\r", "", "three"});
    // The byte order mark and the carriage return are gone here. The rows below keep the return,
    // and have a last empty one after the file's final line break.
    EXPECT_THAT(readLinesFromFile(file), ElementsAre("one", "", "three"));
    EXPECT_THAT(parseCSVFile(file), ElementsAre("one\r", "", "three", ""));
}

TEST(SceneObjects, AButtonsIconIsItsSecondActiveImage)
{
    Object& button = stage::create("Button");
    button.add<ui::Image>();
    button.addChild("Hidden").add<ui::Image>().object().setActive(false);
    // The button's own image is the first, and the hidden child's does not count, so there is no
    // second yet.
    EXPECT_FALSE(getChildComponent(button));

    const ui::Image& icon = button.addChild("Icon").add<ui::Image>();
    EXPECT_EQ(getChildComponent(button), &icon);
}

TEST(Colors, AreTheSameToThreeDecimals)
{
    // Digits past the third are cut, not rounded: 0.5004 and 0.5009 are both 0.500, while 0.4999
    // is 0.499. The last argument says whether alpha counts.
    EXPECT_TRUE(ColorsAreSame(Color{0.5004f, 0, 0, 1}, {0.5009f, 0, 0, 0}, false));
    EXPECT_FALSE(ColorsAreSame(Color{0.5f, 0, 0, 1}, {0.5f, 0, 0, 0}, true));
    EXPECT_FALSE(ColorsAreSame(Color{0.4999f, 0, 0}, {0.5f, 0, 0}, false));
}

TEST(Pool, GrowsOnlyWhileEveryCopyIsInUse)
{
    Object& row = stage::create("List").addChild("Row");
    std::vector<Ref<Object>> pool;
    const Ref<Object> first = getAvailableFromPool(pool, row);
    EXPECT_NE(getAvailableFromPool(pool, row), first);
    EXPECT_EQ(first->parent(), row.parent());

    // An inactive copy is free again, so the third request gets it back and the pool stays at two.
    first->setActive(false);
    EXPECT_EQ(getAvailableFromPool(pool, row), first);
    EXPECT_EQ(pool.size(), 2u);
}

}
