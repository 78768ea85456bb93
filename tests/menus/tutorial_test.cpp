#include "ai/player.h"
#include "engine/render/camera.h"
#include "engine/ui/graphics/image.h"
#include "match/match.h"
#include "menus/tutorial/hand.h"
#include "menus/tutorial/tutorial.h"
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
