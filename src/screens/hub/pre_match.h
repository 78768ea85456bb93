#pragma once

#include "screens/handles.h"

namespace GUI_Manager {

/// The screen, its title, the word between the sides, and what covers them in a week without a fixture.
inline Ref<ui::Image> gui_Screen_Match;
inline Ref<ui::Text> gui_Screen_Match_Week;
inline Ref<ui::Text> gui_Screen_Match_VS;
inline Ref<ui::Image> gui_Screen_Match_NoFixture;

/// The home side.
inline Ref<ui::Text> gui_Screen_Match_Home;
inline Ref<ui::Text> gui_Screen_Match_Home_Formation;
inline Ref<GUIBar_Star_Script> gui_BarStar_Home;
inline Ref<ui::Image> gui_Screen_Match_HomeShirt;
inline Ref<Shirt> gui_Screen_Match_HomeShirt_Pattern;
inline Ref<ui::Image> gui_Screen_Match_HomeFlag;

/// The away side.
inline Ref<ui::Text> gui_Screen_Match_Away;
inline Ref<ui::Text> gui_Screen_Match_Away_Formation;
inline Ref<GUIBar_Star_Script> gui_BarStar_Away;
inline Ref<ui::Image> gui_Screen_Match_AwayShirt;
inline Ref<Shirt> gui_Screen_Match_AwayShirt_Pattern;
inline Ref<ui::Image> gui_Screen_Match_AwayFlag;

/// Opens the pre-match screen, and makes the user's fixture of this week today's (`Soccer::nextFixture`).
void screen_Match();

}
