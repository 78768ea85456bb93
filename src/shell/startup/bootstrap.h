#pragma once

#include <string_view>

// How the saves and the career come to life. The state machine calls the first three, one a frame.
namespace Soccer {

/// There is a saved career to continue.
inline bool loadSave = false;

/// Checks or restores the archives, loads the teams, the names and the settings, and prepares screens and camera.
void OnBegin();
/// Posts `START` for a saved career, or opens the choice of a new one, and uncovers the screen.
void OnBeginEnd();
/// Loads the career's records or makes them. Where an essential one cannot be had, it restarts.
void OnStart();

/// Applies the colour scheme and the settings' toggles, and builds the rows of the screens.
void Init_GUI();

/// Abandons the career and posts `BEGIN`. Its archive is deleted, unless it has just been imported.
void Restart(std::string_view reason, bool import = false);

/// Both save the counters and rebuild a damaged archive; a return from the background counts as a session.
void OnApplicationPause(bool paused);
void OnApplicationQuit();

}
