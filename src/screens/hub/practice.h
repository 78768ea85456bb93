#pragma once

#include "screens/handles.h"

namespace GUI_Manager {

/// The hub's button that opens the choice of practice.
inline Ref<ui::Image> gui_Screen_Practice_Choose;
inline Ref<GUIButton_Script> gui_Screen_Practice_Choose_Button;

/// The kinds of practice: unopposed, opposed, penalties, tackling.
inline Ref<ui::Image> gui_Screen_Practice_Type;
inline Ref<GUIMove_Script> gui_Screen_Practice_Type_Move;
inline ButtonGroup gui_Practice_Type_Buttons;

/// The debug mode's kinds: saves, opposition.
inline Ref<ui::Image> gui_Screen_Practice_Debug;
inline Ref<GUIMove_Script> gui_Screen_Practice_Debug_Move;
inline ButtonGroup gui_Practice_Debug_Buttons;

/// Highlights the button of the stored kind, and no other.
void highlightPracticeType();
/// Slides the choice away and restarts practice in the stored kind.
void Apply_Practice();

}
