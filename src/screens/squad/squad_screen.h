#pragma once

#include "engine/core/maths.h"
#include "screens/handles.h"

class Row_Squad_Script;

namespace GUI_Manager {

/// The squad between matches.
inline Ref<ui::Image> gui_Screen_Squad;
inline Ref<ui::ScrollView> gui_Screen_Squad_ScrollRect;
inline Ref<ui::Image> gui_Screen_Squad_Content;
inline Ref<ui::ScrollBar> gui_Screen_Squad_scrollBar;
inline Ref<ui::Text> gui_Screen_Squad_Title;
inline Ref<ui::Image> gui_Screen_Squad_PanelButtons;
inline Ref<ui::Image> gui_Screen_Squad_PanelButtons_Horiz;
inline Ref<GUIBar_Star_Script> gui_BarStar_Squad;
inline Ref<ui::Text> gui_Screen_Squad_FitnessDrinks;
inline Ref<ui::Image> gui_Screen_Squad_PanelSubs;
inline Ref<ui::Image> gui_Screen_Squad_PanelReserves;
/// The lower (x) and upper (y) anchor at which the scene put the button panel.
inline Vec2 gui_Screen_Squad_PanelButtons_AnchorY_init;

/// The rows' template, which the scene sets, their pool, and who is shown on each.
inline Ref<Object> Prefab_Row_Squad_Script;
inline RowPool<Row_Squad_Script> gui_Row_Squad_List;
using PlayerSelectRow = MemberRow<Row_Squad_Script>;
inline std::vector<PlayerSelectRow> gui_Screen_Squad_PlayerSelectRow;

/// The row whose card was asked for, until the manager's next step.
inline Ref<Row_Squad_Script> RowSquadButton_Click;
inline bool RowSquadButton_Clicked = false;
/// A swap has its first row; it has both and waits to be carried out; their numbers from 1, or -1.
inline bool RowSquadSwap = false;
inline bool RowSquadSwapDo = false;
inline int RowSquadSwap_From = -1;
inline int RowSquadSwap_To = -1;

/// The last drawing found the order changed; the manager saves the squad once it has counted two frames since.
inline bool gui_SquadScreen_HasChanged = false;
inline int gui_SquadScreen_HasChanged_WaitOneFrame = 0;

/// Opens the squad, or draws it again.
void screen_Squad();
/// Makes the rows, once.
void init_screen_Squad_Rows();

}
