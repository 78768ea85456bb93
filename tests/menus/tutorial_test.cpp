#include "ai/player.h"
#include "engine/core/frame.h"
#include "engine/render/camera.h"
#include "engine/system/runtime.h"
#include "engine/system/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "match/match.h"
#include "menus/tutorial/hand.h"
#include "menus/tutorial/lessons.h"
#include "menus/tutorial/tutorial.h"
#include "scene/interface/tutorial/hands.h"
#include "shell/save/save_data.h"
#include "shell/save/save_settings.h"
#include "support/hub_fixture.h"

namespace {

using namespace Tutorial_Manager;
using Lessons = HubTest;

TEST_F(Lessons, OnlyAMouseUserIsShownAMouse)
{
    input::feed::pointerIsMouse(false);
    Soccer::saveSettings.tutorial_swipe_kick = false;
    drive({"until text A short swipe", "wait 1", "expect not text mouse"});
    EXPECT_NE(swipe_kick->gImage_01->sprite, swipe_kick->Mouse_on);

    input::feed::pointerIsMouse(true);
    drive({"tap Button_Bottom_Club", "key Escape", "until text With a mouse", "wait 1"});
    EXPECT_EQ(swipe_kick->gImage_01->sprite, swipe_kick->Mouse_on);
}

TEST_F(Lessons, ALessonPausedUnderAMenuLeavesTheBackKeysWorking)
{
    start->state = g_TutorialState::PAUSED;
    drive({"tap Button_Bottom_Squad", "tap Row_02", "wait 1", "tap Button_PlayerBack", "wait 1", "expect screen SQUAD",
           "key Escape", "wait 1", "expect screen GAME"});

    // A lesson on show takes the key for itself.
    start->state = g_TutorialState::IN_PROGRESS;
    drive({"tap Button_Bottom_Club", "wait 1", "key Escape", "wait 1", "expect screen CLUB"});
}

TEST_F(Lessons, AnAutomaticLessonWaitsForItsWeekAndForEveryOtherLessonToEnd)
{
    const struct {
        int week;
        bool isDue, isHurried;
        g_TutorialState first;
        bool canStart;
    } cases[] = {
        {1, true, false, g_TutorialState::READY, false},  {2, true, false, g_TutorialState::READY, true},
        {1, false, true, g_TutorialState::READY, true},   {1, false, false, g_TutorialState::END, false},
        {2, true, false, g_TutorialState::PAUSED, false}, {2, true, true, g_TutorialState::IN_PROGRESS, false},
    };
    for (const auto& step : cases) {
        SCOPED_TRACE(&step - cases);
        const auto& [week, isDue, isHurried, first, canStart] = step;
        Soccer::saveData.weekNum = week;
        tutorial_start = isDue;
        tutorial_speed = isHurried;
        start->state = first;
        EXPECT_EQ(canAutoStart(2), canStart);
        EXPECT_EQ(isAnyTutorialRunning(), first == g_TutorialState::PAUSED || first == g_TutorialState::IN_PROGRESS);
    }
}

TEST_F(Lessons, TheTacklingHandSetsOutFromTheUsersFootballer)
{
    Soccer::saveSettings.tutorial_swipe_tackle = false;
    drive({"tap Button_Practice_Choose", "tap Button_Practice_Opposed", "until text in the ring", "wait 1"});

    const Player& tackler = *Soccer::matchCurrent->playerControl;
    const auto [from, to] = swipe_tackle->swipeEnds();
    EXPECT_LT(distance(from, Vec2(gfx::Camera::main()->worldToScreen(tackler.position()))), 5);
    EXPECT_GT(distance(from, to), 50);

    drive({"copy-hand", "expect learnt swipe_tackle"});
    EXPECT_TRUE(tackler.match_Var.slide);
}

}

namespace scene {
namespace {

using ui::Place;

class HandRecord : public testing::Test {
protected:
    HandRecord()
    {
        runtime::start();
        clocks::reset(5);
        screen::resize({720, 1280});
        canvas.add<ui::Canvas>();
    }

    Object& canvas = stage::create("Canvas");
};

TEST_F(HandRecord, ATapBlinksAndItsRingPulses)
{
    Tutorial_Hand_Script& tap = hands::record(canvas, "Tap");
    hands::tap(tap, kit::group(*tap.visuals, "Spot"), 0);
    const auto ring = [&] { return tap.gMarker_pulse->object().localScale().x; };
    const auto isPressing = [&] { return tap.gImage_02->isShown() && !tap.gImage_01->isShown(); };
    const auto runFrames = [](int count) {
        for (int i = 0; i < count; ++i)
            frame::run();
    };

    tap.state = g_TutorialState::START;
    runFrames(1);
    EXPECT_EQ(tap.state, g_TutorialState::IN_PROGRESS);
    EXPECT_FALSE(isPressing());
    EXPECT_NEAR(ring(), 4 * clocks::standardFrame, 1e-4);

    runFrames(6);
    EXPECT_NEAR(ring(), 4 * 7 * clocks::standardFrame, 1e-4) << "the ring grows by four radii a second";
    runFrames(10);
    EXPECT_TRUE(isPressing()) << "the hand presses every half second";
    EXPECT_NEAR(ring(), 0.5f + 4 * 5 * clocks::standardFrame, 1e-4) << "and the ring starts again from half its size";
    runFrames(16);
    EXPECT_FALSE(isPressing());

    tap.state = g_TutorialState::PAUSED;
    runFrames(1);
    EXPECT_FALSE(tap.gImage_01->isShown() || tap.gImage_02->isShown() || tap.gMarker_pulse->isShown());
}

TEST_F(HandRecord, ASwipeTakesThePathOfTheCameraAndStartsItAgain)
{
    Tutorial_Hand_Script& swipe = hands::record(canvas, "Swipe");
    hands::swipe(swipe, Place().centre(0, 0).moved(0, -200), Place().centre(0, 0).moved(0, 200), 1);
    hands::sidewaysSwipe(swipe, Place().centre(0, 0).moved(-200, 0), Place().centre(0, 0).moved(200, 0));
    swipe.use_horiz_markers = true;
    const auto [from, to] = swipe.swipeEnds();
    EXPECT_EQ(from, swipe.move_start_horiz->screenPoint());
    EXPECT_EQ(to, swipe.move_end_horiz->screenPoint());

    swipe.state = g_TutorialState::START;
    frame::runFor(0.5f);
    const Vec2 halfway = swipe.gMarker->screenPoint();
    EXPECT_NEAR(halfway.x, 360, 40);
    EXPECT_NEAR(halfway.y, 640, 1);
    frame::runFor(0.65f);
    EXPECT_LT(swipe.gMarker->screenPoint().x, halfway.x - 150) << "a new run begins at the start";
    EXPECT_LT(swipe.swipeProgress(), 0.2f);
}

}
}
