#include "career/achievements.h"
#include "career/leagues/league.h"
#include "engine/core/objects/object.h"
#include "engine/ui/box.h"
#include "engine/ui/graphics/painter.h"
#include "engine/ui/graphics/text.h"
#include "menus/actions/match_flow.h"
#include "menus/tutorial/tutorial.h"
#include "screens/all_screens.h"
#include "screens/notices.h"
#include "screens/visibility.h"
#include "shell/helpers/formatting.h"
#include "shell/save/save_data.h"
#include "shell/save/save_settings.h"
#include "shell/texts/strings.h"
#include "support/career_fixture.h"
#include "support/hub_fixture.h"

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

class LeagueHub : public HubTest {
protected:
    void SetUp() override { openLeagueHub(); }
};

TEST_F(LeagueHub, ATipLeavesTheTitlesOfTheMatchAndSeasonSheetsFreeEitherWayUp)
{
    using namespace GUI_Manager;
    const std::pair<void (*)(), const Ref<ui::Image>*> sheets[] = {
        {screen_Match, &gui_Screen_Match},
        {screen_Match_EndSeason, &gui_Screen_Match_EndSeason},
        {screen_Match_StartSeason, &gui_Screen_Match_StartSeason}};
    for (const char* turn : {"resize 720x1280", "resize 1280x720"}) {
        for (const auto& [open, screen] : sheets) {
            SCOPED_TRACE(fmt::format("{}, {}", turn, (*screen)->object().name));
            drive({turn});
            open();
            Tutorial_Manager::showTip();
            drive({"wait 2"});
            ASSERT_TRUE(Message_Tip->object().isActive());
            const Rect tip = ui::areaOf(Message_Tip->object()).bounds();
            const Rect title = ui::areaOf(*(*screen)->object().child("GUITitle")).bounds();
            EXPECT_LE(ui::overlapOf(tip, title).height, 0);
            drive({"wait 6"});
        }
    }
}

using TournamentsEnd = HubTest;

TEST_F(TournamentsEnd, TheFinalScoreIsSetAgainstTheBestAndABetterOneIsKept)
{
    struct Case {
        int score, best;
        const char *scoreKey, *bestKey;
        int kept;
    };
    for (const auto& [score, best, scoreKey, bestKey, kept] :
         {Case{1'250'000, 900'000, "S_GUI_ScoreNew", "S_GUI_ScorePrevious", 1'250'000},
          Case{800'000, 900'000, "S_GUI_Score", "S_GUI_ScoreHigh", 900'000}}) {
        saveData.TournamentState = Football::TournamentState::CUP_OUT;
        saveData.cash = score;
        Soccer::saveSettings.setting_Score = best;
        Soccer::saveSettings.Save();

        GUI_Manager::Screen_Tournament_Message();
        EXPECT_EQ(GUI_Manager::gui_Screen_Tournament_Score_Text->text,
                  fmt::format("{}: {}\n{}: {}", Strings::getString(scoreKey), Game_GlobalFunc::FormatNumber(score),
                              Strings::getString(bestKey), Game_GlobalFunc::FormatNumber(best)));
        EXPECT_EQ(Soccer::saveSettings.setting_Score, kept);
        EXPECT_EQ(Save_Settings::Load().setting_Score, kept) << "the best score outlives the career";
    }
}

}
