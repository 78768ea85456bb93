#pragma once

#include "screens/handles.h"

namespace GUI_Manager {

/// The list of sliders.
inline Ref<ui::Image> gui_Screen_Settings_Options;
inline Ref<ui::ScrollView> gui_Screen_Settings_Options_ScrollRect;
inline Ref<ui::ScrollBar> gui_Screen_Settings_Options_scrollBar;

/// Shows the game service's own views, while the open screen counts as `SHOP`.
inline Ref<ui::Image> gui_Screen_GameService;

/// The credits.
inline Ref<ui::Image> gui_Screen_Credits;
inline Ref<ui::ScrollView> gui_Screen_Credits_scrollRect;
inline Ref<ui::Text> gui_Screen_Credits_Text;
inline Ref<ui::ScrollBar> gui_Screen_Credits_scrollBar;

/// Opens the options; the caller has cleared the screens.
void screen_Settings_Options();
/// Opens the credits, or in the debug mode the career's cash log; the caller has cleared the screens.
void screen_Credits();

}
