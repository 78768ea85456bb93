#pragma once

#include "shell/enums.h"

namespace GUI_Manager {

/// The scheme chosen in the options. The schemes share one palette and differ in textures and icons.
g_ColorScheme getColorScheme();
/// True in the two schemes that draw blocky icons and patterns.
bool isBlockyScheme();
/// Sets the sky's gradient, which is the same in every scheme.
void colorScheme();
/// Paints the two goals in the colours of the sides, or white when there is no user's side.
void setGoalColor();

}
