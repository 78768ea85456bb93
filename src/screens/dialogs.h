#pragma once

#include "screens/handles.h"

namespace GUI_Manager {

/// The buttons that let a waiting step go on: the usual one, one that clears the advert offer, and the one that ends a
/// career.
inline Ref<ui::Image> Button_Continue;
inline Ref<GUIMove_Script> Button_Continue_Move;
inline Ref<ui::Image> Button_Continue_High;
inline Ref<GUIMove_Script> Button_Continue_High_Move;
inline Ref<ui::Image> Button_Continue_Restart;
inline Ref<GUIMove_Script> Button_Continue_Restart_Move;
/// The whole screen as a button, while a replay can be skipped.
inline Ref<Object> Button_Continue_Screen;

/// The questions: quit, abandon the career, rate the game.
inline Ref<ui::Image> GUIDialogBox_Quit;
inline Ref<GUIMove_Script> GUIDialogBox_Quit_Move;
inline Ref<ui::Image> GUIDialogBox_Restart;
inline Ref<GUIMove_Script> GUIDialogBox_Restart_Move;
inline Ref<ui::Image> RateApp_DialogBox;
inline Ref<GUIMove_Script> RateApp_DialogBox_Move;

/// The advert step: its backdrop, its offer with the reward, and the mark that says a video is ready.
inline Ref<ui::Image> gui_Screen_Ads;
inline Ref<ui::Image> GUIDialogBox_Ads;
inline Ref<ui::Text> GUIDialogBox_Ads_TextCash;
inline Ref<GUIMove_Script> GUIDialogBox_Ads_Move;
inline Ref<ui::Image> GUI_Indicator_Ads;

}
