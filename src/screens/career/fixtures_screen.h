#pragma once

#include "screens/handles.h"

class Row_Fixture_Script;

namespace GUI_Manager {

/// The screen of a week's fixtures, which also shows the results. Its scroll bar chooses the week.
inline Ref<ui::Image> gui_Screen_Fixtures;
inline Ref<ui::ScrollView> gui_Screen_Fixtures_ScrollRect;
inline Ref<ui::Image> gui_Screen_Fixtures_Content;
inline Ref<ui::ScrollBar> gui_Screen_Fixtures_scrollBar;
inline Ref<ui::Text> gui_Screen_Fixtures_Title;

/// The rows' template, which the scene sets, and their pool.
inline Ref<Object> Prefab_Row_Fixture_Script;
inline RowPool<Row_Fixture_Script> gui_Screen_FixturesRow;
/// The week on show.
inline int weekFixture = 0;

/// Shows a week (0: the current one); with `update`, the screen is open already.
void screen_Fixtures(int weekNum, bool update);
/// Opens the scores of the week just played.
void screen_Results();
/// Makes the rows, once.
void init_screen_Fixtures_Rows();
/// Turns to the week that belongs to the scroll bar's value.
void screen_Fixtures_scrollBar_Listener(float value);

}
