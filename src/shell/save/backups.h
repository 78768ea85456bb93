#pragma once

// Checking, backing up and rebuilding the two archives. Nothing here throws: failures are logged.

#include <filesystem>

namespace Game_GlobalFunc {

/// Whether the career archive has enough entries, all readable. Fewer will do while a career is being chosen.
bool ValidateZip();
/// The same for another file.
bool ValidateZip(const std::filesystem::path& path);
/// Whether the settings archive has its entry, readable.
bool ValidateZipSettings();
bool ValidateZipSettings(const std::filesystem::path& path);

/// Each writes its archive anew from the records in memory.
void ReSaveAll();
void ReSaveAllSettings();

}

namespace Soccer {

/// Each copies its archive over its backup. Only for one that has just been validated.
void BackupSave();
void BackupSaveSettings();
/// Backs up each archive that validates, so that the last good backup of a damaged one survives.
void backUpSoundArchives();

}
