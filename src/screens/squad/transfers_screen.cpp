/*
 * Draws the transfer market on a pool of rows that `init_screen_Transfers_Rows` must have made
 * first. Each drawing places the rows, sorts the market and then binds the listed members to the
 * rows.
 */
#include "screens/squad/transfers_screen.h"

#include "career/transfers.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "menus/rows/transfers_row.h"
#include "menus/widgets/button.h"
#include "screens/gui_manager.h"
#include "screens/list_screen.h"
#include "screens/switching.h"
#include "screens/visibility.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"

namespace GUI_Manager {
namespace {

using namespace list_screen;

constexpr int rowCount = 30;

/// In landscape the second half of the list stands beside the first.
void layOut()
{
    const bool portrait = Game_GlobalVar::screenPortrait;
    Span column = portrait ? fullWidth : leftColumn;
    // Placed before `column` can change, so in landscape the buttons stay with the left half.
    placePanel(gui_Screen_Transfers_PanelButtons->object(), column, gui_Screen_Transfers_PanelButtons_AnchorY_init);

    Cursor cursor(0.98f, 1, 0.025f);
    for (int k = 1; k <= rowCount; ++k) {
        // With 30 rows, 1 to 15 fill the left column and row 16 starts the right one at the top.
        if (!portrait && k == rowCount / 2 + 1) {
            cursor.restart();
            column = rightColumn;
        }
        cursor.place(gui_Row_Transfers_List[k]->object(), column);
    }
}

void sortMarket()
{
    using Football::Player_SortBy;
    // `NONE` is sorted by week, but the stored choice is left as it is.
    const Player_SortBy order =
        Soccer::sort_TransferList == Player_SortBy::NONE ? Player_SortBy::WEEK : Soccer::sort_TransferList;
    Transfers::sort(order);
    // The button in force is found by comparing its identifier with the enumerator's name, so the
    // two must be spelt alike. Every other button below the screen goes back to `DEFAULT`,
    // whatever its state was.
    for (const auto& button : gui_Screen_Transfers->object().getAllBelow<GUIButton_Script>())
        button->state = button->identifier == enumName(order) ? g_ButtonState::HIGHLIGHTED : g_ButtonState::DEFAULT;
}

}

void init_screen_Transfers_Rows()
{
    gui_Screen_Transfers_PanelButtons_AnchorY_init = panelHeights(gui_Screen_Transfers_PanelButtons->object());
    fillPool(gui_Row_Transfers_List, *Prefab_Row_Transfers_Script, gui_Screen_Transfers_Content->object(), rowCount);
}

void screen_Transfers()
{
    Game_GlobalFunc::GameState(g_GameState::TRANSFER);
    clearScreens(false);
    show(gui_Background, gui_Screen_Transfers, gui_Screen_Transfers_scrollBar);
    layOut();
    sortMarket();
    // Filled after the sorting, since the rows take the order of the list.
    fillMemberRows(gui_Screen_Transfers_PlayerSelectRow, gui_Row_Transfers_List, Soccer::transferList);
}

}
