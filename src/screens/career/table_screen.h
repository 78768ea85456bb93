#pragma once

#include "screens/handles.h"

class Row_Table_Script;

namespace GUI_Manager {

/// The league or group table.
inline Ref<ui::Image> gui_Screen_Table;
inline Ref<ui::ScrollView> gui_Screen_Table_ScrollRect;
inline Ref<ui::Image> gui_Screen_Table_Content;
inline Ref<ui::ScrollBar> gui_Screen_Table_scrollBar;
inline Ref<ui::Text> gui_Screen_Table_Title;
/// The headings of the columns.
inline Ref<ui::Image> gui_Screen_Table_PanelButtons;

/// The rows' template, which the scene sets, and their pool.
inline Ref<Object> Prefab_Row_Table_Script;
inline RowPool<Row_Table_Script> gui_Screen_TableRow;

/// Opens the table of the user's league; the caller has cleared the screens.
void screen_Table();
/// Makes the rows, once.
void init_screen_Table_Rows();

}
