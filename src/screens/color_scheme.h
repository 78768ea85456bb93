#pragma once

#include "engine/core/color.h"
#include "shell/enums.h"

namespace GUI_Manager {

/// The scheme chosen in the options. The schemes share one palette and differ in textures and icons.
g_ColorScheme getColorScheme();
/// True in the two schemes that draw blocky icons and patterns.
bool isBlockyScheme();
/// Sets the sky's gradient, which is the same in every scheme.
void colorScheme();
/// Puts the palette and the sky back to their plain colours.
void resetColorScheme();
/// Each replaces part of the palette, which the painters take up in their next frame.
void setColorScheme(Color primary, Color secondary, float bgk_alpha);
void setColorSchemeOther(Color tertiary, Color quaternary, Color quinary);
void setColorSchemeHighlight(Color highlight);

/// Paints the two goals in the colours of the sides, or white when there is no user's side.
void setGoalColor();

}
