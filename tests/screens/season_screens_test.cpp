#include "career/achievements.h"
#include "career/leagues/league.h"
#include "menus/actions/match_flow.h"
#include "screens/all_screens.h"
#include "screens/visibility.h"
#include "shell/save/save_data.h"
#include "support/career_fixture.h"

namespace {

using Soccer::saveData;

class SeasonScreens : public CareerFixture {};

TEST_F(SeasonScreens, TheSeasonsEndPaysAndCountsTheTitleOnceHoweverOftenItIsOpened)
{
    startInLeague(s_Country::SPAIN, 1);
    club().points = 3;
    saveData.weekNum = League::NumberOfWeeks() + 1;
    const int before = saveData.cash;

    GUI_OnClick::OnClick_Match();
    ASSERT_TRUE(GUI_Manager::isShown(GUI_Manager::gui_Screen_Match_EndSeason));
    const int paid = saveData.cash;
    EXPECT_NE(paid, before);
    EXPECT_TRUE(Soccer::achievements.Won_Spain);

    // As when this title was the seventh country's, which starts the count again.
    Soccer::achievements.Won_Spain = false;
    for (int tap = 0; tap < 2; ++tap) {
        GUI_OnClick::OnClick_Match();
        driver::wait(1);
    }
    ASSERT_TRUE(GUI_Manager::isShown(GUI_Manager::gui_Screen_Match_EndSeason));
    EXPECT_EQ(saveData.cash, paid);
    EXPECT_FALSE(Soccer::achievements.Won_Spain);
}

}
