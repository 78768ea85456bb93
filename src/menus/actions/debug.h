#pragma once

#include <string_view>

namespace GUI_OnClick {

/// If what was typed into a name field is the debug code or the creator's, acts on it and returns true.
bool actOnCode(std::string_view typed);

/// Switches the debug mode.
void OnClick_Debug();
/// Logs that a button works.
void Test();

/// Each steps its cycle: what is left undrawn, the quality level, the read-outs and labels, the camera's vignette.
void OnClick_Debug_Draw();
void OnClick_Debug_Quality();
void OnClick_Debug_Players();
void OnClick_Debug_CameraEffects();
/// Sends log lines to the screen or to the file.
void OnClick_Debug_Messages();
/// Simulates the rest of the match in progress.
void OnClick_Debug_EndMatch();

/// Copy the career to the download folder, or back from it.
void OnClick_Debug_ExportSaveGame();
void OnClick_Debug_ImportSaveGame();

/// Switches the clean screen, which has neither vignette nor sharing buttons.
void OnClick_Debug_Vignette();
/// Keeps a clean screen clean; only `viaDebug` brings the vignette back.
void Vignette(bool viaDebug);

}
