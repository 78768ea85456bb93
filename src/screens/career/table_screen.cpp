/*
 * Shows the user's league in a fixed pool of 24 rows, in one column or two. Each opening sorts the
 * league first and then takes the team count, which decides how the rows, the content's width and
 * the headings are laid out. The rows are filled last, and those without a team are dismissed. The
 * pool has to be made before the screen first opens, because the layout looks up every row by its
 * number.
 */
#include "screens/career/table_screen.h"

#include "career/leagues/league.h"
#include "engine/core/objects/stage.h"
#include "engine/ui/box.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "menus/rows/table_row.h"
#include "presentation/screen_render_texture.h"
#include "screens/gui_manager.h"
#include "screens/list_screen.h"
#include "screens/visibility.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"

#include <algorithm>

using list_screen::Span;

namespace GUI_Manager {
namespace {

constexpr int tableRows = 24;
constexpr int shortestLeftColumn = 10;
constexpr Span leftColumn{0, 0.47f};
constexpr Span rightColumn{0.49f, 0.96f};

/// Puts headings over that part of the content, of which the share `reach` is in view.
void placeHeadings(ui::Box& headings, Span span, float reach)
{
    // Spans are shares of the content, while the headings lie over the viewport, so dividing by
    // `reach` converts one to the other. With both columns in use `reach` is 0.96, and the right
    // headings run from 0.49 / 0.96 = 0.51 to 0.96 / 0.96 = 1.
    const ui::Box& rows = *gui_Screen_Table_ScrollRect->viewport;
    const ui::Place column = ui::Place{rows.anchorMin, rows.anchorMax, rows.offsetMin, rows.offsetMax}.across(
        span.left / reach, span.right / reach);
    // Only the horizontal part is taken over; the headings keep their own height and vertical
    // position.
    headings.anchorMin.x = column.anchorMin.x;
    headings.anchorMax.x = column.anchorMax.x;
    headings.offsetMin.x = column.offsetMin.x;
    headings.offsetMax.x = column.offsetMax.x;
}

void layOut(int teams)
{
    const bool hasTwoColumns = !Game_GlobalVar::screenPortrait && !Game_GlobalVar::gameZenithMode;
    // The left column holds at least ten rows: 8 teams all stay on the left, 20 split into 10 and
    // 10, 24 into 12 and 12. An odd team goes to the right, so 21 give 10 and 11.
    const int rowsOnLeft = hasTwoColumns ? std::max(shortestLeftColumn, teams / 2) : tableRows;
    const Span left = hasTwoColumns ? leftColumn : list_screen::fullWidth;

    list_screen::Cursor cursor(0.9625f, 1, 0.0425f);
    for (int number = 1; number <= tableRows; ++number) {
        // The first row of the right column starts again from the top. With a single column
        // `rowsOnLeft` is 24 and this number is not reached.
        if (number == rowsOnLeft + 1)
            cursor.restart();
        cursor.place(gui_Screen_TableRow.at(number)->object(), number <= rowsOnLeft ? left : rightColumn);
    }

    // The content is widened until the columns in use fill the screen.
    const float reach = teams > rowsOnLeft ? rightColumn.right : left.right;
    if (std::optional<ui::Place>& turned = gui_Screen_Table_Content->box().landscape)
        turned->anchorMax.x = 1 / reach;

    const Ref<ui::Box> rightHeadings = stage::findIn<ui::Box>(gui_Screen_Table->object(), "Panel_Buttons_Right");
    placeHeadings(gui_Screen_Table_PanelButtons->box(), left, reach);
    placeHeadings(*rightHeadings, rightColumn, reach);
    setActive(rightHeadings, teams > rowsOnLeft);
}

}

void screen_Table()
{
    Game_GlobalFunc::GameState(g_GameState::TABLE);
    show(gui_Background, gui_Screen_Table, gui_Screen_Table_scrollBar);
    Screen_RenderTexture::CheckRenderTexture();
    const League* league = Soccer::currentLeague.get();
    gui_Screen_Table_Title->text = league ? League::getLeagueName(league->country, league->league) : "";
    list_screen::rewindIfAtBottom(*gui_Screen_Table_scrollBar);

    League::sortLeague(Soccer::currentLeague);
    const int teams = static_cast<int>(leagueTable.size());
    layOut(teams);
    // Every row of the pool is visited, so that rows left over from a longer table disappear. Row
    // numbers count from 1, places in the table from 0.
    for (int number = 1; number <= tableRows; ++number) {
        Row_Table_Script& row = *gui_Screen_TableRow.at(number);
        if (number <= teams)
            row.show(*leagueTable[number - 1]);
        else
            row.dismiss();
    }
}

void init_screen_Table_Rows()
{
    list_screen::fillPool(gui_Screen_TableRow, *Prefab_Row_Table_Script, gui_Screen_Table_Content->object(), tableRows);
}

}
