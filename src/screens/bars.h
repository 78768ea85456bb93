#pragma once

#include "screens/handles.h"

namespace GUI_Manager {

/// The top bar with its two menu buttons, and the cash shown on it.
inline Ref<ui::Image> guiBarTop;
inline Ref<GUIButton_Script> gui_Button_BarTop_Side;
inline Ref<GUIButton_Script> gui_Button_BarTop_Settings;
inline Ref<ui::Image> guiBarCash;
inline Ref<ui::Text> Cash_text;
/// The amount last written into the cash bar.
inline int Cash_text_prev = 0;

/// The bottom bar.
inline Ref<ui::Image> guiBarBottom;
inline Ref<GUIButton_Script> gui_Button_BarBottom_Match;
inline Ref<GUIButton_Script> gui_Button_BarBottom_Tactics;
inline Ref<GUIButton_Script> gui_Button_BarBottom_Squad;
inline Ref<GUIButton_Script> gui_Button_BarBottom_Club;
inline Ref<GUIButton_Script> gui_Button_BarBottom_Transfers;

/// The two menus that slide in from the sides, and the three switches of the settings menu.
inline Ref<ui::Image> guiBarSide;
inline Ref<GUIMove_Script> guiBarSide_Move;
inline Ref<ui::Image> guiBarSettings;
inline Ref<GUIMove_Script> guiBarSettings_Move;
inline Ref<GUIButton_Script> guiBarSettings_Music;
inline Ref<GUIButton_Script> guiBarSettings_SFX;
inline Ref<GUIButton_Script> guiBarSettings_AltPlayerColors;

/// The corner buttons.
inline Ref<GUIButton_Script> gui_Button_Help;
inline Ref<GUIButton_Script> gui_Button_Quit;

/// The sharing buttons, which show only in the debug mode.
inline Ref<GUIButton_Script> gui_Button_Share;
inline Ref<GUIButton_Script> gui_Button_Twitter;
inline Ref<GUIButton_Script> gui_Button_Facebook;
inline bool sharingIsOn = true;

/// Hides every bar, the scoreboard and the clock.
void bars_Off();
/// Shows or hides the top, cash and bottom bars.
void barsSetActive(bool active);
/// Slides out those of the side, settings and practice panels that rest on screen.
void sideBars_Off();
/// Marks the bar buttons whose screen is open; disabled, hidden and flashing ones are left alone.
void highlightButtons();

}
