#include "screens/career/fixtures_screen.h"

#include "career/fixtures.h"
#include "career/league.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "menus/rows/fixture_row.h"
#include "presentation/screen_render_texture.h"
#include "screens/gui_manager.h"
#include "screens/list_screen.h"
#include "screens/switching.h"
#include "screens/visibility.h"
#include "shell/game_state.h"
#include "shell/global_vars.h"
#include "shell/helpers/formatting.h"
#include "shell/save/save_data.h"
#include "shell/strings.h"

#include <algorithm>

namespace GUI_Manager {
namespace {

constexpr int fixtureRows = 12;

int seasonLength()
{
    if (Game_GlobalVar::gameZenithMode || !Soccer::currentLeague)
        return std::max(Fixtures::GetLastFixture().weekNum, 1);

    const int teams = Soccer::currentLeague->numTeams;
    return std::max(Game_GlobalFunc::isNumberOdd(teams) ? 2 * teams : 2 * teams - 2, 1);
}

void openScreen()
{
    show(gui_Background, gui_Screen_Fixtures);
    Screen_RenderTexture::CheckRenderTexture();
}

void drawWeek(list_screen::Cursor cursor)
{
    const std::string_view titleKey = Game_GlobalVar::gameZenithMode ? "S_Fixtures_Match" : "S_Fixtures_Week";
    gui_Screen_Fixtures_Title->text = fmt::format("{}: {}", Strings::getString(titleKey), weekFixture);
    gui_Screen_Fixtures_ScrollRect->setValue(1);

    std::vector<Fixture> matches = Fixtures::weeklyFixtureList(weekFixture);
    std::erase_if(matches, [](const Fixture& fixture) { return fixture.isBye(); });
    for (std::size_t number = 1; number < gui_Screen_FixturesRow.size(); ++number) {
        Row_Fixture_Script& row = *gui_Screen_FixturesRow[number];
        cursor.place(row.object());
        if (number <= matches.size())
            row.show(matches[number - 1], weekFixture < Soccer::saveData.weekNum);
        else
            row.dismiss();
    }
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
        gui_Screen_Fixtures_scrollBar->setValueSilently(1 -
                                                        static_cast<float>(weekFixture) / static_cast<float>(weeks));
    }
    drawWeek({0.945f, 1, 0.07f});
}

void screen_Results()
{
    clearScreens(true);
    openScreen();
    weekFixture = Soccer::saveData.weekNum - 1;
    drawWeek({0.965f, 1, 0.04f});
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
    const int pointedAt = static_cast<int>(Game_GlobalVar::gameZenithMode ? std::round(reached) : reached + 1);
    if (const int week = std::clamp(pointedAt, 1, weeks); week != weekFixture)
        screen_Fixtures(week, true);
}

}
