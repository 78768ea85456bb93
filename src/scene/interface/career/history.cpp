#include "scene/interface/career/career_screens.h"
#include "screens/career/club_screen.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "menus/rows/history_row.h"

using namespace scene::kit;

namespace scene::career {
namespace {

constexpr Column columns[] = {
    {0, 0.09f, "S_History_Year", TextAlign::Left},        {0.09f, 0.16f, "S_History_Position"},
    {0.17f, 0.51f, "S_History_League", TextAlign::Left},  {0.51f, 0.565f, "S_Table_Played", TextAlign::Right},
    {0.565f, 0.62f, "S_Table_Won", TextAlign::Right},     {0.62f, 0.675f, "S_Table_Drawn", TextAlign::Right},
    {0.675f, 0.73f, "S_Table_Lost", TextAlign::Right},    {0.73f, 0.795f, "S_Table_For", TextAlign::Right},
    {0.795f, 0.86f, "S_Table_Against", TextAlign::Right}, {0.86f, 0.93f, "S_Table_Difference", TextAlign::Right},
    {0.93f, 1, "S_Table_Points", TextAlign::Right},
};

}

void authorHistory(Object& canvas)
{
    ui::Image& screen = narrowScreen(canvas, "Screen_History", "S_History_Title", "history");
    const List seasons = list(screen, "Screen_History_Scrollbar", belowTitle, {200}, headingsHeight);
    headings(seasons, "Headings", columns);
    keyedLabel(screen, "Text_NoSeasons", belowTitle.centre(520, 160), theme::paragraph.in(theme::mist),
               "S_History_Empty");

    const Place first = Place().top(GUI_Manager::historyRowStep - 4, GUI_Manager::firstHistoryRow);
    ui::Image& row = patch(seasons.content, "Row_History_Script_Prefab", first, theme::offWhite, theme::grid);
    slides(row, g_ScreenSide::RIGHT).isRow = true;
    int number = 0;
    for (const Column& column : columns)
        cell(row, fmt::format("Text_{:02}", ++number), column, theme::body.sized(22));
    row.object().add<Row_History_Script>();
}

}
