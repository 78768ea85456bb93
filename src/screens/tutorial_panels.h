#pragma once

#include "screens/handles.h"

namespace GUI_Manager {

/// The overlays that carry the lessons' hands.
inline Ref<ui::Image> gui_Screen_Tutorial_Buttons;
inline Ref<ui::Image> gui_Screen_Tutorial_Screens;
inline Ref<ui::Image> gui_Screen_Tutorial_Help;
inline Ref<ui::Image> gui_Screen_Tutorial_Tactics;
inline Ref<ui::Image> gui_Screen_Tutorial_Tactics_Shirt;
inline Ref<ui::Image> gui_Screen_Tutorial_Tactics_Circle;
inline Ref<ui::Image> gui_Screen_Tutorial_Squad;
inline Ref<ui::Image> gui_Screen_Tutorial_Squad_SwapButton;
inline Ref<ui::Image> gui_Screen_Tutorial_Squad_FitnessButton;

/// A menu lesson's text, the page that explains the stars, and the button that turns the page.
inline Ref<ui::Image> gui_Screen_Tutorial_ScreenText;
inline Ref<ui::Text> gui_Screen_Tutorial_Text;
inline Ref<GUIMove_Script> gui_Screen_Tutorial_ScreenText_Move;
inline Ref<ui::Image> gui_Screen_Tutorial_Stars;
inline Ref<GUIMove_Script> gui_Screen_Tutorial_Stars_Move;
inline Ref<ui::Image> Button_Continue_Tutorial;
inline Ref<GUIMove_Script> Button_Continue_Tutorial_Move;

/// A pitch lesson's text, and the power bar that fills as its hand swipes.
inline Ref<ui::Image> gui_Screen_Tutorial_NoBkg_ScreenText;
inline Ref<ui::Text> gui_Screen_Tutorial_NoBkg_Text;
inline Ref<GUIMove_Script> gui_Screen_Tutorial_NoBkg_ScreenText_Move;
inline Ref<GUIBar_Power_Script> GUIBar_Power_SwipeKickTutorial;

}
