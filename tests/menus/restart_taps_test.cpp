// A tap on a hub button counts whichever frame it lands in, also the few in which practice starts again after a goal.

#include "driver/eyes.h"
#include "driver/hands.h"
#include "engine/input/input.h"
#include "engine/system/host.h"
#include "engine/ui/graphics/image.h"
#include "match/ball/ball.h"
#include "match/flow/steps.h"
#include "match/match.h"
#include "menus/actions/click.h"
#include "network/session.h"
#include "screens/all_screens.h"
#include "screens/switching.h"
#include "screens/visibility.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "shell/save/save_data.h"
#include "shell/save/save_settings.h"
#include "support/hub_fixture.h"

#include <functional>

namespace {

using Football::Game_State;

/// The frames after the whistle's in which the finger lifts: the two in which practice is set up again, and then the
/// dip of the pitch that hides its footballers being moved.
constexpr int framesLate[] = {0, 1, 2, 5};

class RestartTaps : public HubTest {
protected:
    /// Each test plays a career of its own, from a data folder of its own, so that the tests also pass in one process.
    void SetUp() override
    {
        static const std::filesystem::path scratch = host::dataFolder();
        host::setDataFolder(scratch / testing::UnitTest::GetInstance()->current_test_info()->name());
        // The new scene starts the game again from its first state, as at launch.
        Soccer::State = Game_State::BEGIN;
        HubTest::SetUp();
    }

    void TearDown() override
    {
        while (GUI_OnClick::dropKeptTap()) {
        }
    }

    /// Scores in practice, carries out `first` during the cheering, and holds a finger on the button until the whistle
    /// restarts practice; lifts it `late` frames after that one, when `alongside` is done too.
    static void tapAsPracticeRestarts(const std::vector<std::string>& first, const std::string& button, int late,
                                      const std::function<void()>& alongside = {})
    {
        drive({"home", "until PRACTICE"});
        Soccer::ball->Goal(Football::KickOff_State::GOAL_PLAYER);
        for (const std::string& command : first)
            drive({command});
        const Vec2 at = driver::await(button).visibleRect.centre();
        ASSERT_TRUE(Soccer::isAfterGoal()) << "the cheering was over before the tap";
        input::feed::pointerDown(at);
        driver::step();
        ASSERT_TRUE(driver::waitUntil([] { return Soccer::State == Game_State::PRACTICE_INIT; }, 10));
        for (int frame = 0; frame < late; ++frame)
            driver::step();
        if (alongside)
            alongside();
        input::feed::pointerUp(at);
        driver::step();
    }
};

TEST_F(RestartTaps, AHubButtonDoesWhatItDoesAtAnyOtherTime)
{
    using namespace GUI_Manager;
    const struct {
        std::vector<std::string> first;
        std::string button;
        std::function<bool()> holds;
    } cases[] = {
        {{}, "Button_Bottom_Match", [] { return isShown(gui_Screen_Match); }},
        {{"tap Button_Practice_Choose"},
         "Button_Practice_Penalties",
         [] { return Soccer::matchCurrent->type == Football::Match_Type::PRACTICE_PENALTIES; }},
    };
    for (const auto& [first, button, holds] : cases) {
        for (const int late : framesLate) {
            SCOPED_TRACE(button + ", " + std::to_string(late) + " frames late");
            drive({"home"});
            Soccer::saveData.practiceType = Football::Match_Type::PRACTICE_OPPOSED;
            Soccer::post(Game_State::PRACTICE_INIT);
            tapAsPracticeRestarts(first, button, late);
            driver::wait(1);
            EXPECT_EQ(Soccer::State, Game_State::PRACTICE);
            EXPECT_TRUE(holds());
        }
    }
}

TEST_F(RestartTaps, PlayOnTheMatchScreenStartsTheMatch)
{
    for (const int late : framesLate) {
        SCOPED_TRACE(std::to_string(late) + " frames late");
        tapAsPracticeRestarts({"tap Button_Bottom_Match"}, "Button_MatchProceed", late);
        EXPECT_TRUE(driver::waitUntil([] { return Soccer::isInMatch(); }, 10)) << "in " << enumName(Soccer::State);
        // The match is cut short, to try the next frame from the hub.
        Soccer::matchCurrent->simulated = true;
        Soccer::post(Game_State::MATCH_OVER_INIT);
        drive({"home"});
    }
}

TEST_F(RestartTaps, ATapThatBackUndoesOrWhoseScreenHasClosedDoesNothing)
{
    using namespace GUI_Manager;
    const auto pressBack = [] { input::feed::keyDown(input::Key::Escape); };
    const auto letGoOfBack = [] { input::feed::keyUp(input::Key::Escape); };
    const struct {
        const char* meanwhile;
        std::vector<std::string> first;
        std::string button;
        std::function<void()> withTheLift, inTheNextFrame;
        std::function<bool()> screenAfter;
    } cases[] = {
        // Back is pressed with the lift, in the first frame of the restart, and let go in the next, while the tap
        // still waits for practice to be on again.
        {"Back", {}, "Button_Bottom_Match", pressBack, letGoOfBack, [] { return !isShown(gui_Screen_Match); }},
        {"Back",
         {"tap Button_Bottom_Match"},
         "Button_MatchProceed",
         pressBack,
         letGoOfBack,
         [] { return isShown(gui_Screen_Match); }},
        // Play finds no pre-match screen to start the match from.
        {"the screens closed",
         {"tap Button_Bottom_Match"},
         "Button_MatchProceed",
         {},
         [] { clearScreens(true); },
         [] { return !isShown(gui_Screen_Match); }},
    };
    for (const auto& [meanwhile, first, button, withTheLift, inTheNextFrame, screenAfter] : cases) {
        SCOPED_TRACE(button + " kept, then " + meanwhile);
        drive({"home"});
        tapAsPracticeRestarts(first, button, 0, [&] {
            // A player who finds the Match button by himself needs no lesson about it, unless the tap is undone.
            Soccer::saveSettings.tutorial_match = false;
            if (withTheLift)
                withTheLift();
        });
        ASSERT_TRUE(GUI_OnClick::hasKeptTap()) << "the tap was not kept";
        inTheNextFrame();
        driver::step();
        driver::wait(2);
        EXPECT_EQ(Soccer::State, Game_State::PRACTICE) << "in " << enumName(Soccer::State);
        EXPECT_TRUE(screenAfter()) << "the tap did more than nothing";
        EXPECT_FALSE(driver::findReachable("Button_QuitYes")) << "Back asks to quit";
        EXPECT_FALSE(Soccer::saveSettings.tutorial_match) << "the match lesson is skipped";
    }
}

TEST_F(RestartTaps, ATapWhileAKeptOneSetsUpItsPracticeCountsToo)
{
    using namespace GUI_Manager;
    const struct {
        std::string button;
        std::function<bool()> holds;
    } cases[] = {
        {"Button_Bottom_Match", [] { return isShown(gui_Screen_Match); }},
        {"Button_Bottom_Squad",
         [] { return isShown(gui_Screen_Squad) && Game_GlobalVar::currentGameState == g_GameState::SQUAD; }},
    };
    // Penalties is lifted in the first frame of the restart, and kept; the second button is lifted in one of the
    // frames in which the penalties are then set up, the first of them being the one in which they are chosen.
    for (const auto& [button, holds] : cases) {
        for (const int between : {0, 1, 2}) {
            SCOPED_TRACE(button + ", " + std::to_string(between) + " frames between");
            drive({"home"});
            const Vec2 second = driver::await(button).visibleRect.centre();
            Soccer::saveData.practiceType = Football::Match_Type::PRACTICE_OPPOSED;
            Soccer::post(Game_State::PRACTICE_INIT);
            tapAsPracticeRestarts({"tap Button_Practice_Choose"}, "Button_Practice_Penalties", 0);
            ASSERT_TRUE(GUI_OnClick::hasKeptTap()) << "the first tap was not kept";
            for (int frame = 0; frame < between; ++frame)
                driver::step();
            input::feed::pointerDown(second);
            driver::step();
            input::feed::pointerUp(second);
            driver::step();
            driver::wait(2);
            EXPECT_EQ(Soccer::State, Game_State::PRACTICE);
            EXPECT_EQ(Soccer::matchCurrent->type, Football::Match_Type::PRACTICE_PENALTIES);
            EXPECT_TRUE(holds());
        }
    }
}

TEST_F(RestartTaps, TapsKeptTogetherActInTheirOrderOncePracticeIsOn)
{
    const struct {
        const char* setUp;
        bool asHost;
    } cases[] = {
        {"practice set up again", false},
        // The host of a friendly passes through leaving it, and sets practice up once more.
        {"a friendly left by its host", true},
    };
    std::vector<std::string> acted;
    const auto tap = [&](int number) {
        return [&acted, number] {
            acted.push_back(std::to_string(number) + " in " + std::string(enumName(Soccer::State)));
        };
    };
    for (const auto& [setUp, asHost] : cases) {
        SCOPED_TRACE(setUp);
        drive({"home"});
        Soccer::isServer = asHost;
        Soccer::post(Game_State::PRACTICE_INIT);
        acted.clear();
        GUI_OnClick::actOverRestart(tap(1));
        // The click of the second tap leaves the first one waiting.
        GUI_OnClick::Clicked();
        GUI_OnClick::actOverRestart(tap(2));
        EXPECT_TRUE(acted.empty()) << "a tap acted while practice was set up";
        driver::wait(1);
        EXPECT_EQ(acted, (std::vector<std::string>{"1 in PRACTICE", "2 in PRACTICE"}));
        EXPECT_FALSE(Soccer::isServer);
    }
}

}
