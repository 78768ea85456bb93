/*
 * Builds the history screen: a list of seasons under column headings, a note for when there are
 * none, and one row. The same column table places the headings and the row's cells, which keeps
 * them aligned. Unlike a template kept outside the canvas, this row lives in the list's content,
 * with Row_History_Script on it.
 */
#include "scene/interface/career/career_screens.h"
#include "screens/career/club_screen.h"

#include "engine/core/objects/object.h"
#include "engine/ui/graphics/image.h"
#include "menus/rows/history_row.h"
#include "scene/interface/screens.h"

using namespace scene::kit;

namespace scene::career {
namespace {

// Start and end are shares of the row's width, from 0 to 1. The order also numbers the cells,
// Text_01 for the year to Text_11 for the points, so a column put in between renames those after
// it.
constexpr Column columns[] = {
    {0, 0.085f, "S_History_Year", TextAlign::Left},        {0.085f, 0.155f, "S_History_Position"},
    {0.16f, 0.47f, "S_History_League", TextAlign::Left},   {0.47f, 0.53f, "S_Table_Played", TextAlign::Right},
    {0.53f, 0.59f, "S_Table_Won", TextAlign::Right},       {0.59f, 0.65f, "S_Table_Drawn", TextAlign::Right},
    {0.65f, 0.71f, "S_Table_Lost", TextAlign::Right},      {0.71f, 0.785f, "S_Table_For", TextAlign::Right},
    {0.785f, 0.855f, "S_Table_Against", TextAlign::Right}, {0.855f, 0.93f, "S_Table_Difference", TextAlign::Right},
    {0.93f, 1, "S_Table_Points", TextAlign::Right},
};

}

void authorHistory(Object& canvas)
{
    ui::Image& screen = narrowScreen(canvas, "Screen_History", "S_History_Title", "history");
    const List seasons = list(screen, "Screen_History_Scrollbar", belowTitle, {200}, headingsHeight);
    headings(seasons, "Headings", columns);
    closeButton(screen, "Button_History_Close");
    fitToRows(seasons).leastRoom = 168;
    keyedLabel(screen, "Text_NoSeasons", belowTitle.top(160, headingsHeight).width(520),
               theme::paragraph.in(theme::mist), "S_History_Empty");

    // The row is 4 lower than the step between rows, which leaves a gap of 4 when rows follow each
    // other at that step.
    const Place first = Place().top(GUI_Manager::historyRowStep - 4, GUI_Manager::firstHistoryRow);
    ui::Image& row = patch(seasons.content, "Row_History_Script_Prefab", first, theme::offWhite, theme::grid);
    slides(row, g_ScreenSide::RIGHT).isRow = true;
    int number = 0;
    for (const Column& column : columns)
        cell(row, fmt::format("Text_{:02}", ++number), column, theme::body.sized(22));
    row.object().add<Row_History_Script>();
}

}
