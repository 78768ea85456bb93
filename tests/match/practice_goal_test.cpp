// A goal of the practice starts it again a few seconds later, behind whatever the player has opened meanwhile.

#include "engine/ui/graphics/image.h"
#include "match/ball/ball.h"
#include "match/match.h"
#include "screens/hub/options.h"
#include "screens/hub/pre_match.h"
#include "screens/visibility.h"
#include "shell/game_state.h"
#include "support/hub_fixture.h"

namespace {

using Football::Game_State;

class PracticeGoal : public HubTest {
protected:
    /// Puts the ball into a net, which the practice counts as a goal.
    static void score()
    {
        Soccer::SetBallCoords(0, 45);
        driver::waitUntil([] { return Soccer::isAfterGoal(); }, 2);
    }
};

TEST_F(PracticeGoal, AScreenOpenedWhileThePracticeCheersItsGoalStaysOpen)
{
    const struct {
        std::vector<std::string> taps;
        const Ref<ui::Image>& screen;
    } cases[] = {
        {{"tap Button_Bottom_Match"}, GUI_Manager::gui_Screen_Match},
        {{"tap Button_Top_Settings", "tap Button_Settings_Options"}, GUI_Manager::gui_Screen_Settings_Options},
    };
    for (const auto& [taps, screen] : cases) {
        drive({"home"});
        score();
        ASSERT_TRUE(Soccer::isAfterGoal()) << "the ball in the net is no goal";
        for (const std::string& tap : taps)
            drive({tap});
        drive({"wait 6"});
        EXPECT_EQ(Soccer::State, Game_State::PRACTICE);
        EXPECT_FALSE(Soccer::isAfterGoal()) << "the practice never started again";
        EXPECT_TRUE(GUI_Manager::isShown(screen)) << taps.back() << " opened a screen that the practice closed";
    }
}

}
