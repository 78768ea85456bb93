#include "menus/rows/squad_row.h"
#include "scene/interface/squad/member_list.h"
#include "scene/interface/squad/squad_screens.h"
#include "screens/squad/squad_screen.h"

namespace scene {
namespace {

using namespace member_list;

const Place age = between(318, 354);
const Place value = between(360, 440);
const Place rating = between(446, 498);

Object& rowTemplate()
{
    ui::Image& line = row("Row_Squad", onRow(&Row_Squad_Script::OnClick_Button));
    lineUpParts(line, 318, onRow(&Row_Squad_Script::OnClick_FitnessDrink), onRow(&Row_Squad_Script::OnClick_Swap));
    kit::arrow(line, "GUIArrow_Progress", lowerLine(between(262, 286)).height(22));

    const theme::Type figure = theme::body.sized(21).right();
    column(line, 4, value, figure);
    column(line, 5, age, figure);
    column(line, 6, rating, figure);
    line.object().add<Row_Squad_Script>();
    return line.object();
}

}

void authorSquadList(kit::Parent canvas)
{
    const Screen squad = screen(
        canvas, {.name = "Screen_Squad", .icon = "groups", .contentHeight = {1900, 1420}, .titleKeepsFree = 280});
    starsAndDrinks(squad, "GUIBar_Star_Squad");
    for (const char* name : {"Panel_Buttons", "Panel_Buttons_Horiz"}) {
        ui::Image& strip = headingStrip(squad, name);
        lineUpHeadings(strip);
        heading(strip, age, "S_Column_Age", TextAlign::Right);
        heading(strip, value, "S_Player_Value", TextAlign::Right);
        heading(strip, rating, "S_Column_AverageRating", TextAlign::Right);
    }
    divider(squad.content, "Panel_Squad_Subs_B", "S_Squad_Substitutes", "event_seat");
    divider(squad.content, "Panel_Squad_Reserves_B", "S_Squad_Reserves", "people_outline");
    GUI_Manager::Prefab_Row_Squad_Script = rowTemplate();
}

}
