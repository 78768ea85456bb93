#pragma once

class GUIButton_Script;

namespace GUI_OnClick {

/// Opens the sliders.
void OnClick_Settings_Options();
/// Each flips its switch and saves the settings.
void OnClick_Music(GUIButton_Script& button);
void OnClick_SFX(GUIButton_Script& button);
void OnClick_AltPlayerColors(GUIButton_Script& button);
/// Has every lesson shown again, from the next frame of practice.
void OnClick_ResetTutorials();

/// Asks whether to abandon the career, and the two answers.
void OnClick_Restart();
void OnClick_RestartYes();
void OnClick_RestartNo();

/// Opens and closes the credits.
void OnClick_Credits();
void OnClick_CreditsEnd();
/// Writes every club's name into the list of edited names.
void OnClick_ExportTeamNames();

}
