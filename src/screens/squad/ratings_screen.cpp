/*
 * Draws the match-day squad and its ratings on a fixed pool of rows.
 * `init_screen_Squad_Ratings_Rows` has to run first, because it makes the rows and records the
 * button panel's height, and the layout uses both. Each drawing then sorts the team, places the
 * rows for the current orientation and binds a filtered copy of the squad to them.
 */
#include "screens/squad/ratings_screen.h"

#include "career/economy.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "match/match_day.h"
#include "menus/rows/ratings_row.h"
#include "menus/widgets/bars.h"
#include "screens/gui_manager.h"
#include "screens/list_screen.h"
#include "screens/switching.h"
#include "screens/visibility.h"
#include "shell/flags/flags.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "shell/texts/strings.h"
#include "squad/member.h"
#include "squad/team.h"

namespace GUI_Manager {
namespace {

using namespace list_screen;

// There is no room for reserves, whom `fillRows` leaves out. Rows are addressed from 1 to
// `rowCount`, both included.
constexpr int rowCount = Team::firstEleven + Team::benchSize;

/// In landscape the eleven stand on the left, and the bench on the right.
void layOut()
{
    const bool portrait = Game_GlobalVar::screenPortrait;
    const Span eleven = portrait ? fullWidth : leftColumn;
    Cursor cursor(0.965f, 1, 0.0425f);

    for (int k = 1; k <= Team::firstEleven; ++k)
        cursor.place(gui_Row_Squad_RatingsList[k]->object(), eleven);
    // In portrait the bench follows the eleven after a small gap. In landscape the cursor goes
    // back to the top to begin the right column.
    if (portrait)
        cursor.skip(0.0075f);
    else
        cursor.restart();
    cursor.place(gui_Screen_Squad_Ratings_PanelSubs->object(), portrait ? headingWidth : rightColumn);
    for (int k = Team::firstEleven + 1; k <= rowCount; ++k)
        cursor.place(gui_Row_Squad_RatingsList[k]->object(), portrait ? fullWidth : rightColumn);

    placePanel(gui_Screen_Squad_Ratings_PanelButtons->object(), eleven,
               gui_Screen_Squad_Ratings_PanelButtons_AnchorY_init);
}

// The list is taken by value: the filter erases from this copy, and the team keeps its full squad.
void fillRows(std::vector<MemberPtr> listed, bool showSubbed)
{
    // Placeholders and reserves are dropped in every case, and those taken off only if
    // `showSubbed` is false.
    std::erase_if(listed, [&](const MemberPtr& member) {
        return member->dummy || member->isReservePlayer() || (member->match_Var.subbed && !showSubbed);
    });
    fillMemberRows(gui_Screen_Squad_Ratings_PlayerSelectRow, gui_Row_Squad_RatingsList, listed);
}

}

void init_screen_Squad_Ratings_Rows()
{
    gui_Screen_Squad_Ratings_PanelButtons_AnchorY_init = panelHeights(gui_Screen_Squad_Ratings_PanelButtons->object());
    fillPool(gui_Row_Squad_RatingsList, *Prefab_Row_Squad_Ratings_Script, gui_Screen_Squad_Ratings_Content->object(),
             rowCount);
}

void screen_Squad_Ratings(bool showSubbed)
{
    Game_GlobalFunc::GameState(g_GameState::RATINGS);
    // Passing false keeps the `RATINGS` state set just before; true would replace it with `GAME`.
    clearScreens(false);
    show(gui_Background, gui_Screen_Squad_Ratings, gui_Screen_Squad_Ratings_scrollBar);
    rewindIfAtBottom(*gui_Screen_Squad_Ratings_scrollBar);

    Team& team = *Soccer::teamPlayer;
    // The returned value is ignored; the call is made for its effect on the team, whose `quality`
    // feeds the star bar below.
    team.getQuality(true);
    gui_Screen_Squad_Ratings_Title->text = Game_GlobalFunc::getClubOrCountry(team);
    gui_Screen_Squad_SubsRemaining->text =
        fmt::format("{}: {}", Strings::getString("S_SubsRemaining"), Soccer::SubsRemaining);
    gui_BarStar_SquadRatings->percent = team.quality / Football::maxAttributeWhole;
    gui_Screen_Squad_Ratings_FitnessDrinks->text = std::to_string(Game_GlobalFunc::Drinks_Get());

    // Sorting comes before `fillRows`, which copies the squad in the order it finds.
    team.sortSquad(true);
    layOut();
    // The report after the match keeps everyone who played, however it comes to be drawn again.
    fillRows(team.squad, showSubbed || Soccer::State == Football::Game_State::SHOW_RATINGS);
}

}
