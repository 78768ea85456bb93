/*
 * Checks that sun, moon and background follow the chosen day and night mode, and that lights put
 * out by hand stay out. The tests set the global mode, let frames run and read the results from
 * the shared cycle and gradient objects.
 */
#include "match/controller.h"
#include "match/match.h"
#include "presentation/scenery/day_night_cycle.h"
#include "presentation/scenery/gradient_background.h"
#include "support/world_fixture.h"

namespace {

using namespace Soccer;
using Sky = WorldTest;

TEST_F(Sky, FollowsTheHourOfPracticeAndMatch)
{
    matchCurrent = std::make_shared<Match>();
    matchCurrent->match_timer = 90;
    // With black for day and white for night, the red of the blended colour is the share of night
    // itself, 0.25 in practice for example.
    Camera_Background_Gradient->ColorDay.Top = colors::black;
    Camera_Background_Gradient->ColorNight.Top = colors::white;

    const struct {
        g_DayNightCycle mode;
        float moonAngle, sunlight, nightShare;
        bool isSunUp;
    } cases[] = {{g_DayNightCycle::NONE, 0, 0.25f, 1, false},
                 {g_DayNightCycle::PRACTICE, 211.935f, 1, 0.25f, true},
                 {g_DayNightCycle::MATCH_INIT, 223.548f, 0.9167f, 0.3333f, true},
                 {g_DayNightCycle::IN_PROGRESS, 230.516f, 0.8667f, 0.3833f, true}};
    for (const auto& row : cases) {
        SCOPED_TRACE(enumName(row.mode));
        dayNightCycleTime = row.mode;
        frame::runFor(0.1f);
        EXPECT_NEAR(dayNightCycle->moonangle, row.moonAngle, 1e-2);
        EXPECT_NEAR(dayNightCycle->sun_intensity, row.sunlight, 1e-3);
        EXPECT_NEAR(Camera_Background_Gradient->ColorCurrent.Top.r, row.nightShare, 1e-3);
        EXPECT_EQ(dayNightCycle->sun->isActive(), row.isSunUp);
        EXPECT_EQ(dayNightCycle->moon->isActive(), !row.isSunUp);
    }
}

TEST_F(Sky, LightsThatAScreenPutOutStayOutAllDay)
{
    dayNightCycleTime = g_DayNightCycle::DEFAULT;
    // Both go out before time runs, so the cycle gets 30 seconds in which it could wrongly light
    // one again.
    dayNightCycle->sun->setActive(false);
    dayNightCycle->moon->setActive(false);
    frame::runFor(30);
    EXPECT_FALSE(dayNightCycle->sun->isActive() || dayNightCycle->moon->isActive());
}

}
