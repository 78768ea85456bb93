/*
 * Lists the achievements, one row for each entry of the achievement table, with a total of those
 * completed. Rows are kept between visits and matched to the table by index, so `makeRows` has to
 * run before the loop that fills them.
 */
#include "screens/career/achievements_screen.h"

#include "career/achievements.h"
#include "engine/core/objects/stage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "screens/gui_manager.h"
#include "screens/list_screen.h"
#include "screens/visibility.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "shell/texts/strings.h"

namespace GUI_Manager {
namespace {

constexpr float unearnedOpacity = 0.5f;

void makeRows()
{
    std::vector<Ref<ui::Image>>& rows = gui_Screen_Achievement_RowList;
    // Null references go first; otherwise they would count towards the size, and the fill loop
    // would dereference them. Rows that still exist are used again, so a second visit normally
    // copies none.
    std::erase(rows, nullptr);
    while (rows.size() < Achievement_Manager::achievementListData.size()) {
        Object& row = stage::copy(*Prefab_Row_Achievement, &gui_Screen_Achievement_Content->object());
        rows.push_back(stage::componentOf<ui::Image>(row));
    }
}

// The saved counts are a list of their own, reached through the achievement's ID. One without an
// entry there counts as never completed.
int timesCompleted(AchievementID achievement)
{
    const int index = Achievement_Manager::findAchievementIndex(achievement);
    return index >= 0 ? (*Soccer::achievements.achievementList)[index].times_completed : 0;
}

// With 3 completions a row shows "x3", the medal and full opacity; with 0 it shows no count, no
// medal and half opacity.
void fillRow(Object& row, const AchievementData& achievement, int times)
{
    stage::findIn<ui::Text>(row, "Lumatype_Text_01")->text = Strings::getString(achievement.name);
    stage::findIn<ui::Text>(row, "Lumatype_Text_02")->text = Strings::getString(achievement.desc);
    stage::findIn<ui::Text>(row, "Lumatype_Text_03")->text = times > 0 ? fmt::format("x{}", times) : "";
    stage::componentOf<ui::Group>(row)->alpha = times > 0 ? 1 : unearnedOpacity;
    setActive(row.child("Medal_Earned"), times > 0);
}

}

void screen_Achievement()
{
    Game_GlobalFunc::GameState(g_GameState::ACHIEVEMENT);
    show(gui_Background, gui_Screen_Achievement, gui_Screen_Achievement_scrollBar);
    makeRows();

    using list_screen::Cursor;
    Cursor cursor = Game_GlobalVar::screenPortrait ? Cursor(0.975f, 1, 0.0275f) : Cursor(0.955f, 1, 0.05f);
    const std::vector<AchievementData>& table = Achievement_Manager::achievementListData;
    int completed = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        Object& row = gui_Screen_Achievement_RowList[i]->object();
        const int times = timesCompleted(table[i].ID);
        cursor.place(row);
        fillRow(row, table[i], times);
        // The comparison adds 1 at most, so an achievement earned three times still counts once.
        completed += times > 0;
    }

    gui_Screen_Achievement_Text_Completed->text =
        fmt::format("{}: {} / {}", Strings::getString("S_Achieve_Completed"), completed, table.size());
}

}
