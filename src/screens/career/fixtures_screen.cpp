/*
 * Shows one week of matches, either as a browsable fixture list or as the results of the week
 * before the current one. Both ways set `weekFixture` and end in `drawWeek`, which lays out and
 * fills the pooled rows. The scroll bar's listener turns its value into a week and comes back
 * through `screen_Fixtures` with `update` set, so the open screen is only redrawn.
 */
#include "screens/career/fixtures_screen.h"

#include "career/calendar/fixtures.h"
#include "career/leagues/league.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "menus/rows/fixture_row.h"
#include "presentation/screen_render_texture.h"
#include "screens/gui_manager.h"
#include "screens/list_screen.h"
#include "screens/switching.h"
#include "screens/visibility.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "shell/helpers/formatting.h"
#include "shell/save/save_data.h"
#include "shell/texts/strings.h"

#include <algorithm>

namespace GUI_Manager {
namespace {

constexpr int fixtureRows = 12;

/// A row's height and the step to the next, as shares of the list.
struct Spacing {
    float height, step;
};
constexpr Spacing fixtureSpacing{0.055f, 0.07f};
constexpr Spacing resultSpacing{0.035f, 0.04f};

/// That step in canvas units.
float rowPitch(bool isUpright)
{
    if (Game_GlobalVar::gameZenithMode)
        return isUpright ? 96 : 80;
    return isUpright ? 80 : 56;
}

int seasonLength()
{
    // Without a league table to count from, the last fixture gives the length. At least 1 is
    // returned, since callers divide by it and clamp against it.
    if (Game_GlobalVar::gameZenithMode || !Soccer::currentLeague)
        return std::max(Fixtures::GetLastFixture().weekNum, 1);

    const int teams = Soccer::currentLeague->numTeams;
    // An odd number of teams leaves one idle each week, which costs two more weeks: 20 teams need
    // 38 weeks, and so do 19.
    return std::max(Game_GlobalFunc::isNumberOdd(teams) ? 2 * teams : 2 * teams - 2, 1);
}

void openScreen()
{
    show(gui_Background, gui_Screen_Fixtures);
    Screen_RenderTexture::CheckRenderTexture();
}

/// In a week too long for the screen, brings the user's match into view.
void scrollToUsersMatch(const std::vector<Fixture>& matches)
{
    ui::ScrollView& view = *gui_Screen_Fixtures_ScrollRect;
    view.setValue(1);

    const auto users =
        std::ranges::find_if(matches, [](const Fixture& match) { return match.involves(Soccer::saveData.playerTeam); });
    if (users == matches.end())
        return;
    // The ninth match at a pitch of 56 ends at 504, so a viewport 400 high scrolls by 104. A row
    // that already fits gives a negative difference, which becomes 0.
    const float lowerEdge = static_cast<float>(users - matches.begin() + 1) * rowPitch(Game_GlobalVar::screenPortrait);
    view.scrollBy(std::max(lowerEdge - view.viewport->size().y, 0.0f));
}

void drawWeek(const Spacing& spacing)
{
    const std::string_view titleKey = Game_GlobalVar::gameZenithMode ? "S_Fixtures_Match" : "S_Fixtures_Week";
    gui_Screen_Fixtures_Title->text = fmt::format("{}: {}", Strings::getString(titleKey), weekFixture);

    ui::Box& content = gui_Screen_Fixtures_Content->box();
    // Sized so that one step, a share of the list, comes out at the row pitch: 80 / 0.04 = 2000
    // units, of which 0.04 is 80 again.
    content.setPlace(ui::Place().top(rowPitch(true) / spacing.step));
    content.landscape = ui::Place().top(rowPitch(false) / spacing.step);
    list_screen::Cursor cursor(1 - spacing.height, 1, spacing.step);

    std::vector<Fixture> matches = Fixtures::weeklyFixtureList(weekFixture);
    // Byes go before the rows are filled, so they leave no gaps and a match's index still gives
    // its row when scrolling.
    std::erase_if(matches, [](const Fixture& fixture) { return fixture.isBye(); });
    // Rows count from 1, so row 1 shows match 0. Rows beyond the last match are dismissed.
    for (std::size_t number = 1; number < gui_Screen_FixturesRow.size(); ++number) {
        Row_Fixture_Script& row = *gui_Screen_FixturesRow[number];
        cursor.place(row.object());
        if (number <= matches.size())
            row.show(matches[number - 1], weekFixture < Soccer::saveData.weekNum);
        else
            row.dismiss();
    }
    scrollToUsersMatch(matches);
}

}

void screen_Fixtures(int weekNum, bool update)
{
    Game_GlobalFunc::GameState(g_GameState::FIXTURES);
    if (!update) {
        openScreen();
        show(gui_Screen_Fixtures_scrollBar);
    }

    weekFixture = weekNum;
    if (weekNum == 0) {
        const int weeks = seasonLength();
        weekFixture = std::clamp(Soccer::saveData.weekNum, 1, weeks);
        // Set silently because the listener counts differently: week 10 of 38 gives a value that
        // it could read as week 11.
        gui_Screen_Fixtures_scrollBar->setValueSilently(1 -
                                                        static_cast<float>(weekFixture) / static_cast<float>(weeks));
    }
    drawWeek(fixtureSpacing);
}

void screen_Results()
{
    clearScreens(true);
    openScreen();
    weekFixture = Soccer::saveData.weekNum - 1;
    drawWeek(resultSpacing);
}

void init_screen_Fixtures_Rows()
{
    list_screen::fillPool(gui_Screen_FixturesRow, *Prefab_Row_Fixture_Script, gui_Screen_Fixtures_Content->object(),
                          fixtureRows);
}

void screen_Fixtures_scrollBar_Listener(float value)
{
    const int weeks = seasonLength();
    const float reached = (1 - value) * static_cast<float>(weeks);
    // At the bar's end, 0, this gives one week too many, which the clamp brings back. Halfway
    // through 38 weeks gives 19 + 1 = 20.
    const int pointedAt = static_cast<int>(Game_GlobalVar::gameZenithMode ? std::round(reached) : reached + 1);
    // Redraws only when the week changes. The week is at least 1, so this call never takes the
    // branch for 0 that moves the bar.
    if (const int week = std::clamp(pointedAt, 1, weeks); week != weekFixture)
        screen_Fixtures(week, true);
}

}
