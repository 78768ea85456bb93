#pragma once

#include <filesystem>
#include <string_view>

namespace save {

/// At start-up: restores each archive from a sound backup if it is not sound, or else clears it away, and backs up a
/// sound settings archive. A sound career archive is backed up only once the start has accepted its records. A missing
/// settings archive is simply begun anew. A file that cannot be read, or replaced, is left as it is, and the player is
/// told. Also makes the keep and download folders.
void openArchives();

/// The start has accepted the career that `openArchives` found sound: now it may replace its backup.
void backUpAcceptedCareer();
/// False once the career's file has been found, in this run, to be one that cannot be replaced: what stands there is
/// not continued, so that the start cannot turn in a circle. A backup played in its place may be.
bool mayContinueCareer();
/// Whether the start has taken the career from its backup where the backup is, the career's file being no file that
/// the backup could replace: the archive holds the backup's entries until that file can be written, and the backup
/// itself is left as it is while the career is played.
bool isBackupPlayedInPlace();
/// The start refused the career played from the backup: that backup is played no more in this run, and stays.
void refuseBackupPlayedInPlace();
/// Whether the career archive has a career record, whether or not it loads.
bool holdsCareerRecord();

/// Puts the archive's backup in its place, even on a full disk. False, logged, when the system does not let it.
bool putBackupInPlace(const std::filesystem::path& archive, const std::filesystem::path& backup,
                      std::string_view trouble, std::string_view operation);
/// The week of the career that an archive holds; 0 when it cannot be read.
int weekOfCareerIn(const std::filesystem::path& archive);

}
