/*
 * Draws the user's squad between matches as the eleven, the bench and the reserves, on a pool of
 * rows that `init_screen_Squad_Rows` must have made beforehand. A drawing sorts the squad, pads
 * the bench with placeholders, lays out the rows and binds the members to them, in that order,
 * because row numbers follow positions in `team.squad`. If sorting changed the order, flags are
 * raised for the manager, which does the saving later.
 */
#include "screens/squad/squad_screen.h"

#include "career/economy.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "menus/rows/squad_row.h"
#include "menus/widgets/bars.h"
#include "screens/gui_manager.h"
#include "screens/list_screen.h"
#include "screens/notices.h"
#include "screens/switching.h"
#include "screens/visibility.h"
#include "shell/flags/flags.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "shell/save/save_settings.h"
#include "squad/member.h"
#include "squad/position.h"
#include "squad/team.h"

namespace GUI_Manager {
namespace {

using namespace list_screen;

constexpr int rowCount = 31;
// Rows after this one, up to `rowCount`, belong to the reserves.
constexpr int lastBenchRow = Team::firstEleven + Team::benchSize;

/// While there are reserves to move up, each free place on the bench is kept by a placeholder.
void keepBenchPlaces(Team& team)
{
    // A reserve found in a bench place is pushed back by a placeholder inserted in front of him.
    // The next pass meets him again one place further on, so this repeats until the bench is full:
    // with three places free, three placeholders go in. The size is read afresh each time because
    // the squad grows, and a squad that ends before the bench does stops the loop.
    for (int i = Team::firstEleven; i < lastBenchRow && i < std::ssize(team.squad); ++i)
        if (team.squad[i]->isReservePlayer())
            (*team.squad.insert(team.squad.begin() + i, Team::CreatePlayerNull()))->subs = true;
    // The argument is true once the team has no reserves left, when there is nobody to keep a
    // place for.
    team.RemoveDummyPlayers(team.NumberReserves() < 1);
}

// Both `first` and `last` are included. The cursor is passed by reference, so the next heading or
// group goes on where this one ended.
void placeRows(Cursor& cursor, int first, int last, Span span)
{
    for (int k = first; k <= last; ++k)
        cursor.place(gui_Row_Squad_List[k]->object(), span);
}

/// In landscape the eleven stand on the left, and bench and reserves on the right.
void layOut()
{
    const bool portrait = Game_GlobalVar::screenPortrait;
    const Span eleven = portrait ? fullWidth : leftColumn;
    const Span others = portrait ? fullWidth : rightColumn;
    const Span heading = portrait ? headingWidth : rightColumn;
    Cursor cursor = portrait ? Cursor(0.9625f, 0.995f, 0.04f) : Cursor(0.9575f, 0.995f, 0.045f);

    placeRows(cursor, 1, Team::firstEleven, eleven);
    // Only landscape starts a second column here; in portrait the bench goes on below the eleven.
    if (!portrait)
        cursor.restart();
    cursor.place(gui_Screen_Squad_PanelSubs->object(), heading);
    placeRows(cursor, Team::firstEleven + 1, lastBenchRow, others);
    // A negative skip takes back a little space, so in landscape the reserves' heading moves
    // closer to the bench.
    if (!portrait)
        cursor.skip(-0.005f);
    cursor.place(gui_Screen_Squad_PanelReserves->object(), heading);
    placeRows(cursor, lastBenchRow + 1, rowCount, others);

    placePanel(gui_Screen_Squad_PanelButtons->object(), eleven, gui_Screen_Squad_PanelButtons_AnchorY_init);
    // The second panel, shown only in landscape, borrows the heights recorded for the first, so
    // both stand level.
    placePanel(gui_Screen_Squad_PanelButtons_Horiz->object(), rightColumn, gui_Screen_Squad_PanelButtons_AnchorY_init);
    setActive(gui_Screen_Squad_PanelButtons_Horiz, !portrait);
}

}

void init_screen_Squad_Rows()
{
    gui_Screen_Squad_PanelButtons_AnchorY_init = panelHeights(gui_Screen_Squad_PanelButtons->object());
    fillPool(gui_Row_Squad_List, *Prefab_Row_Squad_Script, gui_Screen_Squad_Content->object(), rowCount);
}

void screen_Squad()
{
    Game_GlobalFunc::GameState(g_GameState::SQUAD);
    clearScreens(false);
    show(gui_Background, gui_Screen_Squad, gui_Screen_Squad_scrollBar);
    rewindIfAtBottom(*gui_Screen_Squad_scrollBar);

    Team& team = *Soccer::teamPlayer;
    Position::findMembers();
    team.getQuality(false);
    gui_Screen_Squad_Title->text = Game_GlobalFunc::getClubOrCountry(team);
    gui_BarStar_Squad->percent = team.quality / Football::maxAttributeWhole;
    gui_Screen_Squad_FitnessDrinks->text = std::to_string(Game_GlobalFunc::Drinks_Get());

    // Taken before the placeholders go in, so `changed` speaks of the sorting alone and padding
    // the bench does not cause a save.
    const bool changed = team.sortSquad(false);
    keepBenchPlaces(team);
    layOut();
    fillMemberRows(gui_Screen_Squad_PlayerSelectRow, gui_Row_Squad_List, team.squad);

    if (changed) {
        gui_SquadScreen_HasChanged = true;
        // Each drawing that changes the order sets the count back to 0, so the wait before saving
        // starts again.
        gui_SquadScreen_HasChanged_WaitOneFrame = 0;
        // The notice depends on `tutorial_squad`, but the save has been asked for either way.
        if (Soccer::saveSettings.tutorial_squad)
            message_PleaseWait("S_GUI_Saving");
    }
}

}
