#pragma once

#include "screens/handles.h"

namespace GUI_Manager {

/// The list of achievements, and the count of those completed.
inline Ref<ui::Image> gui_Screen_Achievement;
inline Ref<ui::ScrollView> gui_Screen_Achievement_ScrollRect;
inline Ref<ui::Image> gui_Screen_Achievement_Content;
inline Ref<ui::ScrollBar> gui_Screen_Achievement_scrollBar;
inline Ref<ui::Text> gui_Screen_Achievement_Text_Completed;

/// The rows' template, which the scene sets, and one row for each achievement.
inline Ref<Object> Prefab_Row_Achievement;
inline std::vector<Ref<ui::Image>> gui_Screen_Achievement_RowList;

/// Opens the list; the caller has cleared the screens.
void screen_Achievement();

}
