#pragma once

namespace GUI_OnSlider {

/// Switches every piece of the scene by `setting_DrawQuality`, from 0 (a bare pitch) to 5, and applies the camera.
void SetDrawQuality();
/// Shows or hides the near and the far surroundings, and gives them the materials that the colour scheme asks for.
void SetDrawSurroundings(bool setActive_01, bool setActive_02, bool setTexture);
/// Applies `setting_Stadium`, and the camera and the draw quality with it.
void SetStadium();
/// The main camera's post-effects are on at level 5 and off below it.
void SetCameraEffects();
/// Switches the main camera's three kinds of focus.
void OnSlider_SetDOF(bool tiltShift, bool DOF, bool DOF_deprecated);

}
