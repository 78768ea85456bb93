/*
 * Tests how a match and its menus move from one state to the next. One part plays whole seeded
 * matches in child processes and compares where the ball went; the rest drives a single match
 * through banners, breaks, pauses and the back key. Waits matter here, since cards, banners and
 * kicks need frames to take effect before the state is read.
 */
#include "driver/bot.h"
#include "driver/eyes.h"
#include "driver/process.h"
#include "engine/render/graphics.h"
#include "engine/system/host.h"
#include "engine/ui/graphics/image.h"
#include "menus/tutorial/tutorial.h"
#include "screens/hud/banners.h"
#include "screens/visibility.h"
#include "shell/globals/global_vars.h"
#include "support/pitch_fixture.h"

#include <fstream>

using Football::Game_State;

namespace {

/// Plays a whole match in a process of its own, and returns where the ball was every second.
std::string traceOfMatch(std::uint64_t seed, bool isWatched)
{
    // Seed and watching both go into the name, so that no two runs of the test share a data
    // folder.
    const std::filesystem::path folder = host::dataFolder() / fmt::format("{}-{}", seed, isWatched);
    EXPECT_TRUE(driver::succeeded(driver::spawn([&] {
        host::setDataFolder(folder);
        driver::staging::openHub(seed);
        driver::staging::kickOff();
        // The child's memory is out of the parent's reach, so the trace travels through a file,
        // which is closed when the lambda returns.
        std::ofstream trace(folder / "trace.txt");
        for (int second = 0; Soccer::State < Game_State::MATCH_OVER_INIT; ++second) {
            driver::play(1);
            trace << fmt::format("{} {}\n", Soccer::matchCurrent->match_timer, Soccer::ball->getPos());
            if (isWatched && second % 50 == 0)
                gfx::capture();
        }
        return EXIT_SUCCESS;
    })));
    std::ifstream trace(folder / "trace.txt");
    return {std::istreambuf_iterator<char>(trace), {}};
}

TEST(SeededMatch, IsTheSameEveryTimeWhetherOrNotItIsDrawn)
{
    const std::string trace = traceOfMatch(7, false);
    // A match that broke off early could still equal its twin, so the trace must first be long
    // enough to mean something.
    EXPECT_GT(std::ranges::count(trace, '\n'), 100);
    // Compared inside EXPECT_TRUE, so that a mismatch does not print two whole traces.
    EXPECT_TRUE(traceOfMatch(7, true) == trace);
    EXPECT_FALSE(traceOfMatch(8, false) == trace);
}

using Flow = PitchFixture;

TEST_F(Flow, TheBackKeyGoesToAListOnlyFromItsCard)
{
    driver::tap("Button_Bottom_Squad");
    driver::tap("Row_03/Button");
    driver::wait(1);
    driver::press(input::Key::Escape);
    EXPECT_EQ(Game_GlobalVar::currentGameState, g_GameState::SQUAD);

    driver::tap("Row_03/Button");
    // This time the card is left through another screen, so the back key must lead to the game and
    // not to the squad list.
    driver::tap("Button_Bottom_Tactics");
    driver::wait(1);
    driver::press(input::Key::Escape);
    EXPECT_EQ(Game_GlobalVar::currentGameState, g_GameState::GAME);
}

TEST_F(Flow, PlayWaitsForTheKickOffBannerButNotForOneThatReplacesIt)
{
    driver::staging::kickOff();
    EXPECT_FALSE(GUI_Manager::isShown(GUI_Manager::Message_Match));
    EXPECT_LT(match().match_timer, 0.05f);
    EXPECT_LT(length(Soccer::ballPosRect), 1);

    // The banner is still up when practice takes over, so a pause that waited for this banner to
    // finish would never be lifted.
    GUI_Manager::message_Match_KickOff();
    driver::wait(0.5f);
    Soccer::post(Game_State::PRACTICE_INIT);
    driver::wait(0.5f);
    EXPECT_FALSE(Game_GlobalVar::gamePaused);
}

TEST_F(Flow, ARestartThatWasDueAtTheWhistleIsNotCarriedIntoTheNextHalf)
{
    kickOffAmongStatues();
    // Leaves a goal kick pending at the moment the half ends.
    match().ballInPlay = false;
    match().deadBall = Football::DeadBall::GOAL_KICK_HAND;
    match().restartPlayer = own(0);
    match().HalfTimeChange();

    ASSERT_TRUE(reaches(Game_State::IN_PROGRESS));
    EXPECT_FALSE(match().restartPlayer);
}

TEST_F(Flow, TheSwipeThatEndsALessonStillKicksTheBall)
{
    kickOffAmongStatues();
    giveBall(own(6), 0, -20);
    Game_GlobalVar::gamePaused_Override = Tutorial_Manager::tutorial_testControlsWhilstPaused = true;
    Tutorial_Manager::tutorial_testControl_Player = own(6);
    driver::wait(0.5f);

    // The order matters: the swipe falls within the pause, the lesson ends before the next step,
    // and only then does the game resume. The kick has to survive all three for the ball to get
    // from z = -20 past -10.
    kick({0, 1}, 500);
    Tutorial_Manager::tutorial_testControlsWhilstPaused = false;
    driver::step();
    Game_GlobalVar::gamePaused_Override = false;
    driver::wait(1);
    EXPECT_GT(ball().getPos().z, -10);
}

}
