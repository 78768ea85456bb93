#pragma once

#include "screens/handles.h"
#include "shell/helpers/easing.h"

class Row_History_Script;

namespace GUI_Manager {

/// The week's finances.
inline Ref<ui::Image> gui_Screen_Club;
inline Ref<ui::Image> gui_Screen_Club_Page01;

/// Its eight lines: each one's figure, its slide and its count-up.
inline Ref<ui::Text> gui_Screen_Club_CostsValue;
inline Ref<GUIMove_Script> gui_Screen_Club_Costs_Move;
inline Game_GlobalFunc::Lerp CostsValue_lerp;
inline Ref<ui::Text> gui_Screen_Club_FeesOutValue;
inline Ref<GUIMove_Script> gui_Screen_Club_FeesOut_Move;
inline Game_GlobalFunc::Lerp FeesOutValue_lerp;
inline Ref<ui::Text> gui_Screen_Club_IncomeValue;
inline Ref<GUIMove_Script> gui_Screen_Club_Income_Move;
inline Game_GlobalFunc::Lerp IncomeValue_lerp;
inline Ref<ui::Text> gui_Screen_Club_MatchBonusValue;
inline Ref<GUIMove_Script> gui_Screen_Club_MatchBonus_Move;
inline Game_GlobalFunc::Lerp MatchBonusValue_lerp;
inline Ref<ui::Text> gui_Screen_Club_AdBonusValue;
inline Ref<GUIMove_Script> gui_Screen_Club_AdBonus_Move;
inline Game_GlobalFunc::Lerp AdBonusValue_lerp;
inline Ref<ui::Text> gui_Screen_Club_FeesInValue;
inline Ref<GUIMove_Script> gui_Screen_Club_FeesIn_Move;
inline Game_GlobalFunc::Lerp FeesInValue_lerp;
inline Ref<ui::Text> gui_Screen_Club_Profit_Value;
inline Ref<GUIMove_Script> gui_Screen_Club_Profit_Move;
inline Game_GlobalFunc::Lerp Profit_Value_lerp;
inline Ref<ui::Text> gui_Screen_Club_Total_Value;
inline Ref<GUIMove_Script> gui_Screen_Club_Total_Move;
inline Game_GlobalFunc::Lerp Total_Value_lerp;

/// The seasons played: the screen, the row that the others are copied from, and the rows made so far.
inline Ref<ui::Image> gui_Screen_History;
inline Ref<ui::ScrollBar> gui_Screen_History_scrollBar;
inline Ref<Object> gui_Screen_History_RowPrefab;
inline std::vector<Ref<Row_History_Script>> gui_Screen_HistoryRow;
/// The anchored height of the first of those rows, and how much lower each further one lies.
inline constexpr float firstHistoryRow = -250;
inline constexpr float historyRowStep = 42;

/// Opens the finances and starts their count-ups, which the manager advances each frame.
void screen_Club();
/// Opens the history.
void screen_History();

}
