// A tap on a hub button counts whichever frame it lands in, also the few in which practice starts again after a goal.

#include "driver/eyes.h"
#include "driver/hands.h"
#include "engine/input/input.h"
#include "engine/ui/graphics/image.h"
#include "match/ball/ball.h"
#include "match/match.h"
#include "screens/all_screens.h"
#include "screens/visibility.h"
#include "shell/game_state.h"
#include "shell/save/save_data.h"
#include "support/hub_fixture.h"

#include <functional>

namespace {

using Football::Game_State;

/// The frames after the whistle's in which the finger lifts: the two in which practice is set up again, and then the
/// dip of the pitch that hides its footballers being moved.
constexpr int framesLate[] = {0, 1, 2, 5};

class RestartTaps : public HubTest {
protected:
    /// Scores in practice, carries out `first` during the cheering, and holds a finger on the button until the whistle
    /// restarts practice; lifts it `late` frames after that one.
    static void tapAsPracticeRestarts(const std::vector<std::string>& first, const std::string& button, int late)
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

}
