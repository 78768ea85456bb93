#pragma once

#include "engine/core/maths.h"
#include "screens/handles.h"

class Row_Transfers_Script;

namespace GUI_Manager {

/// The transfer market.
inline Ref<ui::Image> gui_Screen_Transfers;
inline Ref<ui::ScrollView> gui_Screen_Transfers_ScrollRect;
inline Ref<ui::Image> gui_Screen_Transfers_Content;
inline Ref<ui::ScrollBar> gui_Screen_Transfers_scrollBar;
inline Ref<ui::Text> gui_Screen_Transfers_Title;
inline Ref<ui::Image> gui_Screen_Transfers_PanelButtons;
/// The lower (x) and upper (y) anchor at which the scene put the button panel.
inline Vec2 gui_Screen_Transfers_PanelButtons_AnchorY_init;

/// The rows' template, which the scene sets, their pool, and who is shown on each.
inline Ref<Object> Prefab_Row_Transfers_Script;
inline RowPool<Row_Transfers_Script> gui_Row_Transfers_List;
using PlayerSelectTransfersRow = MemberRow<Row_Transfers_Script>;
inline std::vector<PlayerSelectTransfersRow> gui_Screen_Transfers_PlayerSelectRow;

/// The row whose card was asked for, until the manager's next step.
inline Ref<Row_Transfers_Script> RowSquadTransfersButton_Click;
inline bool RowSquadTransfersButton_Clicked = false;

/// The question before a purchase or a sale.
inline Ref<ui::Image> GUIDialogBox_Transfers;
inline Ref<ui::Text> GUIDialogBox_Transfers_TextMain;
inline Ref<ui::Text> GUIDialogBox_Transfers_TextCost;
inline Ref<GUIMove_Script> GUIDialogBox_Transfers_Move;

/// Opens the market in the chosen order, or draws it again.
void screen_Transfers();
/// Makes the rows, once.
void init_screen_Transfers_Rows();

}
