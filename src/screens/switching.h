#pragma once

#include "screens/handles.h"

#include <string_view>

// A screen opens by recording itself with `Game_GlobalFunc::GameState`, calling `clearScreens(false)` and showing its
// own objects; `clearScreens(true)` goes back to the pitch.
namespace GUI_Manager {

/// Behind a short fade: every screen off, the side panels away, the user's camera back. With `changeState` the open
/// screen becomes `GAME`.
void clearScreens(bool changeState);
/// Switches off every screen, dialog and lesson, and the messages that belong to one.
void screens_Off();

/// Forces a camera mode until the screens are next cleared: `newCamera`, or one drawn from the range (both ends
/// included) if that is given. Without `overrideCam`, gives the user's camera back.
void cameraOverride(bool overrideCam, int newCamera = 0, int newCamera_random_low = 0, int newCamera_random_high = 0);
/// Forces one of the five wide views, at random, as a menu's backdrop.
void useMenuCamera();

/// Shows or hides the world behind the screens. The pitch stays under the tactics board.
void ShowPitchAndPlayers(bool active);
/// Switches the sun and the moon.
void Lights(bool active);

/// Switches every renderer on and below `bar`, and with `components_active` every other component there too, except on
/// objects named `ignore01`.
void barSetActive(Object& bar, bool active, bool components_active, std::string_view ignore01);

/// Takes the highlight off a panel's buttons; disabled and hidden ones stay as they are.
void clearButtons(const ButtonGroup& buttons);

}
