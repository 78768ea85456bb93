/*
 * Builds the career's table screen: a row prefab, two strips of column headings and a screen
 * holding the scrolling list. The one array of columns places both the cells of a row and the
 * headings, so the two stay in line when a column moves. The screen is put together first, and the
 * finished row then goes to GUI_Manager.
 */
#include "scene/interface/career/career_screens.h"

#include "engine/core/objects/object.h"
#include "engine/ui/graphics/image.h"
#include "menus/rows/table_row.h"
#include "scene/interface/screens.h"
#include "screens/career/table_screen.h"
#include "shell/globals/global_vars.h"
#include "shell/save/club_names.h"

using namespace scene::kit;

namespace scene::career {
namespace {

// Start and end as shares of the width, then the heading's key and the alignment. From 0.135 on,
// each column starts where the last one ends; the gap before it is the badge's. The order counts,
// since authorRow numbers the cells by it.
constexpr Column columns[] = {
    {0, 0.05f, "", TextAlign::Right},
    {0.135f, 0.48f, "S_Table_Team", TextAlign::Left},
    {0.48f, 0.54f, "S_Table_Played", TextAlign::Right},
    {0.54f, 0.6f, "S_Table_Won", TextAlign::Right},
    {0.6f, 0.66f, "S_Table_Drawn", TextAlign::Right},
    {0.66f, 0.72f, "S_Table_Lost", TextAlign::Right},
    {0.72f, 0.785f, "S_Table_For", TextAlign::Right},
    {0.785f, 0.85f, "S_Table_Against", TextAlign::Right},
    {0.85f, 0.92f, "S_Table_Difference", TextAlign::Right},
    {0.92f, 1, "S_Table_Points", TextAlign::Right},
};

Object& authorRow()
{
    ui::Image& ground = row("Row_Table");
    tappable(ground);
    teamBadge(ground, "Image_Badge", Column{0.055f, 0.135f, ""}.place().centre(36, 27));

    int number = 0;
    for (const Column& column : columns) {
        // Told apart by address, so whatever stands first and last in the array gets the larger
        // type.
        const bool standsOut = &column == std::begin(columns) || &column == &*std::rbegin(columns);
        ui::Text& text = cell(ground, fmt::format("Lumatype_Text_{:02}", ++number), column,
                              standsOut ? theme::heading.sized(30) : theme::body.sized(24));
        // The club's name, which the player may have typed.
        text.style.isName = number == 2;
    }

    // The field stops 84 short of the right end and the finishing button is 80 wide, which leaves
    // 4 between them.
    const Place editor = Place().inset(3).across(0.15f, 1);
    inputField(ground, "InputField_ClubName", editor.cutRight(84), Save_EditClubName::longestName, "S_Table_ClubName")
        .focusesOnShow = true;
    icon(patch(ground, "Image_FinishEdit", editor.right(80), theme::olive, theme::grid), "Icon", Place().centre(32, 32),
         "check");

    ground.object().add<Row_Table_Script>();
    return ground.object();
}

/// The screen moves these over its columns.
void authorHeadings(Object& screen, const List& table, std::string name)
{
    // The strip hangs from the screen, not from the list. Both strips get this same place and lie
    // on each other until they are moved.
    ui::Image& strip = headings(table, std::move(name), columns);
    strip.object().setParent(&screen);
    strip.box().setPlace(belowTitle.top(headingsHeight, 4));
}

}

void authorTable(Object& canvas)
{
    // A league needs the whole width for its two columns.
    const bool isGroup = Game_GlobalVar::gameZenithMode;
    ui::Image& screen = isGroup ? screenBesideGlobe(canvas, "Screen_Table", "format_list_numbered")
                                : kit::screen(canvas, "Screen_Table", "", "format_list_numbered");
    const ContentHeight height = isGroup ? ContentHeight{1920, 1500} : ContentHeight{1500, 864};
    const List table = list(screen, "Screen_Table_Scrollbar", belowTitle, height, headingsHeight);
    authorHeadings(screen.object(), table, "Panel_Buttons");
    authorHeadings(screen.object(), table, "Panel_Buttons_Right");
    closeButton(screen, "Button_Table_Close");
    fitToRows(table);

    // The slot is global, so authoring the table again replaces the row.
    GUI_Manager::Prefab_Row_Table_Script = authorRow();
}

}
