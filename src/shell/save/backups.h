#pragma once

// Checking, backing up and rebuilding the two archives. Nothing here throws: failures are logged.

#include <filesystem>

namespace save {

/// What a look into an archive found, from best to worst. Only the records' own entries count.
enum class Soundness {
    Sound,
    /// The records that a career cannot be played without load; one or more of the others does not, or is missing,
    /// and the start makes it anew.
    Playable,
    /// Every record that a career needs is there, but one or more does not load, or cannot be read out.
    Unloadable,
    /// Missing, not an archive, or without a record that it needs.
    Damaged,
    /// There, but the system does not let it be read: it may well be sound, and is left as it is.
    Unreadable,
};

/// Each logs what it found, as the checks below do.
Soundness inspectCareer(const std::filesystem::path& path);
Soundness inspectSettings(const std::filesystem::path& path);

/// A backup that the disk refused is made again by the first save that reaches the disk after it (each calls this),
/// from what the archive holds then, if it checks sound: the saves do not stand without one until their next backup.
void backUpWhatWasOwed();

}

namespace Game_GlobalFunc {

/// Whether the career archive has enough entries, all readable and each loading as its record. Fewer will do while a
/// career is being chosen.
bool ValidateZip();
/// The same for another file.
bool ValidateZip(const std::filesystem::path& path);
/// Whether the settings archive has its entry, readable and loading as the settings.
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
