/*
 * Checks the screens that close a season or a tournament and the tip that may lie over some of
 * them. The season's end is reached through the match button with the week set past the last one,
 * while the other screens are opened by calling their functions. Money, titles and scores live in
 * shared save data, which the tests set beforehand and compare afterwards, partly by loading it
 * again from the disk.
 */
#include "career/achievements.h"
#include "career/leagues/league.h"
#include "engine/core/objects/object.h"
#include "engine/render/camera.h"
#include "engine/ui/box.h"
#include "engine/ui/graphics/painter.h"
#include "engine/ui/graphics/text.h"
#include "menus/actions/match_flow.h"
#include "menus/tutorial/tutorial.h"
#include "menus/widgets/tactics_shirt.h"
#include "screens/all_screens.h"
#include "screens/notices.h"
#include "screens/squad/tactics_screen.h"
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
    // One week past the last makes the match button lead to the season's end instead of to a
    // match.
    saveData.weekNum = League::NumberOfWeeks() + 1;
    const int before = saveData.cash;

    GUI_OnClick::OnClick_Match();
    ASSERT_TRUE(GUI_Manager::isShown(GUI_Manager::gui_Screen_Match_EndSeason));
    // The payment is made by the time the screen is open, so this is the sum that must not change
    // when it is opened again.
    const int paid = saveData.cash;
    EXPECT_NE(paid, before);
    EXPECT_TRUE(Soccer::achievements.Won_Spain);

    // As when this title was the seventh country's, which starts the count again.
    Soccer::achievements.Won_Spain = false;
    // Two more taps lead to the same screen. Because the flag was cleared by hand, a title counted
    // again would show as true below, just as a second payment would show in the cash.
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

/// Where the shirts of the tactics board stand on the screen.
std::vector<Vec2> shirtsOnScreen()
{
    std::vector<Vec2> spots;
    for (const Ref<Tactics_Screen_Pos_Shirt_Script>& shirt : GUI_Manager::gui_Tactics_Shirts) {
        // Entries without a shirt are passed over and hidden shirts left out. Positions are
        // converted from the world to the screen, where the tip's rectangle can be compared with
        // them.
        if (shirt && shirt->visible)
            spots.push_back(Vec2(gfx::Camera::main()->worldToScreen(shirt->object().position())));
    }
    return spots;
}

TEST_F(LeagueHub, ATipLeavesTheMatchAndSeasonSheetsAndTheTacticsBoardFreeEitherWayUp)
{
    using namespace GUI_Manager;
    // Pairs the function that opens a screen with the address of the reference to it, so that the
    // reference is read when its turn comes.
    const std::pair<void (*)(), const Ref<ui::Image>*> screens[] = {
        {screen_Match, &gui_Screen_Match},
        {screen_Match_EndSeason, &gui_Screen_Match_EndSeason},
        {screen_Match_StartSeason, &gui_Screen_Match_StartSeason},
        {screen_Tactics, &gui_Screen_Tactics}};
    for (const char* turn : {"resize 720x1280", "resize 1280x720"}) {
        for (const auto& [open, screen] : screens) {
            Object& shown = (*screen)->object();
            SCOPED_TRACE(fmt::format("{}, {}", turn, shown.name));
            drive({turn});
            open();
            Tutorial_Manager::showTip();
            drive({"wait 2"});
            ASSERT_TRUE(Message_Tip->object().isActive());
            const Rect tip = ui::areaOf(Message_Tip->object()).bounds();
            // Three of the screens are expected to have a sheet, which the tip may touch but not
            // overlap: a height of 0 or less means they are apart. The tactics board has none and
            // is judged by its shirts.
            if (const Ref<Object> sheet = shown.tryChild("Sheet")) {
                EXPECT_LE(ui::overlapOf(tip, ui::areaOf(*sheet).bounds()).height, 0);
            } else {
                const std::vector<Vec2> shirts = shirtsOnScreen();
                // Guards the loop below, which would pass if no shirt were found; a full side has
                // eleven.
                EXPECT_EQ(shirts.size(), 11);
                for (const Vec2& shirt : shirts)
                    EXPECT_FALSE(tip.contains(shirt)) << shirt.x << ", " << shirt.y;
            }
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
    // The first score beats the best and replaces it, so 1,250,000 is kept; the second falls
    // short, and 900,000 stays. In both cases the second line of the text shows the best as it
    // stood before.
    for (const auto& [score, best, scoreKey, bestKey, kept] :
         {Case{1'250'000, 900'000, "S_GUI_ScoreNew", "S_GUI_ScorePrevious", 1'250'000},
          Case{800'000, 900'000, "S_GUI_Score", "S_GUI_ScoreHigh", 900'000}}) {
        saveData.TournamentState = Football::TournamentState::CUP_OUT;
        saveData.cash = score;
        Soccer::saveSettings.setting_Score = best;
        // Puts the old best on the disk, so the load further down can tell whether the screen
        // wrote the new one.
        Soccer::saveSettings.Save();

        GUI_Manager::Screen_Tournament_Message();
        EXPECT_EQ(GUI_Manager::gui_Screen_Tournament_Score_Text->text,
                  fmt::format("{}: {}\n{}: {}", Strings::getString(scoreKey), Game_GlobalFunc::FormatNumber(score),
                              Strings::getString(bestKey), Game_GlobalFunc::FormatNumber(best)));
        EXPECT_EQ(Soccer::saveSettings.setting_Score, kept);
        // Loaded afresh, because a value changed only in memory would pass the check above.
        EXPECT_EQ(Save_Settings::Load().setting_Score, kept) << "the best score outlives the career";
    }
}

}
