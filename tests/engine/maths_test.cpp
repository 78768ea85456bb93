/*
 * Checks the vector, rotation, rounding, random and enum helpers directly, with no stage or frame.
 * The random tests share one global generator, which has to be seeded again before a draw can be
 * repeated.
 */
#include "engine/core/enum_names.h"
#include "engine/core/maths.h"
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The values are -1, 0, 5 and 6, so the gaps show that names go with values and not with
// positions.
NAMED_ENUM(Fruit, NONE = -1, APPLE, PEAR = 5, PLUM);

TEST(Maths, YawTurnsForwardTowardsTheRight)
{
    EXPECT_LT(distance(maths::fromEuler({0, 90, 0}) * maths::forward, maths::right), 1e-6f);
    EXPECT_NEAR(maths::toEuler(maths::lookRotation({-1, 0, 0})).y, 270, 1e-3f);
}

TEST(Maths, EulerAnglesReadBackWithinTheCircle)
{
    // Angles read back from 0 up to 360, so a yaw set as -30 returns as 330.
    const std::pair<Vec3, Vec3> cases[] = {
        {{20, -30, 80}, {20, 330, 80}},
        {{90, 270, 0}, {90, 270, 0}}, // Straight down, and still a yaw.
        {{0, 123, -0.0001f}, {0, 123, 0}},
    };
    for (const auto& [set, read] : cases)
        EXPECT_LT(distance(maths::toEuler(maths::fromEuler(set)), read), 0.05f) << fmt::format("{}", set);
}

TEST(Maths, EdgesThatTheRulesRelyOn)
{
    EXPECT_EQ(maths::normalized(Vec3(0)), Vec3(0));
    // The weight is clamped: 1.5 unclamped would give 1.0.
    EXPECT_EQ(maths::lerp(0.1f, 0.7f, 1.5f), 0.7f);
    // Halves go to the even neighbour, hence 6 and 8.
    EXPECT_EQ(maths::roundToInt(6.5f), 6);
    EXPECT_EQ(maths::roundToInt(7.5f), 8);
    EXPECT_EQ(maths::truncateToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_TRUE((Rect{0, 0, 2, 2}.contains({0, 0})));
    EXPECT_FALSE((Rect{0, 0, 2, 2}.contains({2, 1})));
}

TEST(Random, WholeDrawsExcludeTheUpperBoundAndRepeatWithTheSeed)
{
    std::set<int> seen;
    for (int i = 0; i < 500; ++i)
        seen.insert(rng::whole(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    EXPECT_EQ(rng::whole(4, 4), 4);

    rng::seed(7);
    const float first = rng::real(0, 1);
    rng::seed(7);
    EXPECT_EQ(rng::real(0, 1), first);
}

TEST(EnumNames, FollowTheDeclaration)
{
    EXPECT_EQ(fmt::format("{} {} {}", Fruit::NONE, Fruit::PLUM, Fruit{9}), "NONE PLUM 9");
    EXPECT_EQ(parseEnum<Fruit>("PEAR"), Fruit::PEAR);
    // A mere beginning of a name does not match.
    EXPECT_EQ(parseEnum<Fruit>("PEA"), std::nullopt);
    EXPECT_EQ(enumMembers<Fruit>().size(), 4u);
}

}
