#include "menus/actions/management.h"
#include "menus/rows/transfers_row.h"
#include "scene/interface/squad/member_list.h"
#include "scene/interface/squad/squad_screens.h"
#include "screens/squad/transfers_screen.h"

namespace scene {
namespace {

using namespace member_list;

const Place week = between(0, 64);
const Place who = between(68, 330);
const Place position = between(334, 392);
const Place age = between(396, 450);
const Place value = between(454, 538);
const Place quality = between(542, 656);

Object& rowTemplate()
{
    ui::Image& line = row("Row_Transfers", onRow(&Row_Transfers_Script::OnClick_Button));
    const theme::Type figure = theme::body.sized(23);
    kit::label(line, "Lumatype_Text_Week", week, figure.in(theme::nearBlack));
    column(line, 1, lowerLine(who), theme::body.sized(20).left());
    column(line, 2, upperLine(who), theme::body.sized(24).left());
    column(line, 3, position, theme::heading.sized(28));
    column(line, 4, age, figure);
    column(line, 5, value.cutRight(6), figure.right());
    kit::stars(line, "GUIBar_Star", quality.inset(6, 0).height(20));
    line.object().add<Row_Transfers_Script>();
    return line.object();
}

/// Each column's heading is the button that sorts by it.
void sortButtons(kit::Parent strip)
{
    const struct {
        Place place;
        std::string_view key, order;
    } columns[] = {
        {week, "S_Column_Week", "WEEK"},
        {who.cell(0, 2, 1, 4), "S_Column_Name", "NAME"},
        {who.cell(1, 2, 1, 4), "S_Column_Club", "CLUB"},
        {position, "S_Column_Slot", "PRIMARY_POSITION"},
        {age, "S_Column_Age", "AGE"},
        {value, "S_Player_Value", "VALUE"},
        {quality, "S_Player_Quality", "QUALITY"},
    };
    for (const auto& [place, key, order] : columns) {
        GUIButton_Script& sort =
            kit::button(strip, fmt::format("Button_TransfersSortBy_{}", order), place.inset(0, 6),
                        {.key = key, .color = theme::slate, .identifier = order}, GUI_OnClick::OnClick_TransfersSortBy);
        sort.image->cornerRadius = theme::grid;
        sort.textMesh->style.size = 26;
        sort.textMesh->box().setPlace(Place().inset(4));
    }
}

}

void authorTransferList(kit::Parent canvas)
{
    const Screen market = screen(canvas, {.name = "Screen_Transfers",
                                          .titleKey = "S_Transfers_Market",
                                          .icon = "compare_arrows",
                                          .contentHeight = {3200, 2600},
                                          .headingsHeight = 68});
    sortButtons(headingStrip(market, "Panel_Buttons"));
    sortButtons(secondHeadingStrip(market));
    GUI_Manager::Prefab_Row_Transfers_Script = rowTemplate();
}

}
