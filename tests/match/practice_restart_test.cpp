// Practice starts again after a goal or a ball out of play, and a screen that the player opens just then.

#include "driver/hands.h"
#include "engine/ui/graphics/image.h"
#include "match/ball/ball.h"
#include "match/match.h"
#include "menus/actions/management.h"
#include "screens/squad/squad_screen.h"
#include "screens/visibility.h"
#include "shell/game_state.h"
#include "support/hub_fixture.h"

using Football::Game_State;

namespace {

using PracticeRestart = HubTest;

TEST_F(PracticeRestart, AScreenOpenedBetweenTheWhistleAndTheRestartStaysOpen)
{
    const struct {
        const char* after;
        void (*whistle)();
    } cases[] = {
        {"a goal", [] { Soccer::ball->Goal(Football::KickOff_State::GOAL_OPPPONENT); }},
        {"a ball out of play", [] { Soccer::ball->resetBall("out of play", 0, 0, false); }},
    };
    for (const auto& [after, whistle] : cases) {
        SCOPED_TRACE(after);
        drive({"home"});
        whistle();
        ASSERT_TRUE(driver::waitUntil([] { return Soccer::State == Game_State::PRACTICE_INIT; }, 5));
        // As a tap does, in the frame in which practice restarts.
        GUI_OnClick::OnClick_Squad();
        driver::wait(1);
        EXPECT_EQ(Soccer::State, Game_State::PRACTICE);
        EXPECT_TRUE(GUI_Manager::isShown(GUI_Manager::gui_Screen_Squad));
    }
}

}
