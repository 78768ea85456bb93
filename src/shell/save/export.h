#pragma once

#include <filesystem>

// The debug menu's way of carrying a career from one device to another.
namespace Game_GlobalFunc {

/// "Download" in the data folder.
std::filesystem::path GetAndroidDownloadFolder();
/// Copies the career archive there, named after its team, season and week.
void ExportSaveGameToAndroidDownloadFolder();
/// Restarts into the career of "SAVE_GAME.sav" there, if that is sound and this game can continue it.
void ImportSaveGameFromAndroidDownloadFolder();

}
