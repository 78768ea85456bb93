#pragma once

// What the game has learnt in this run about the files of its saves that it must leave as they are: those that the
// system will not let it read, replace or delete. A file that cannot be read is not a damaged one: it may hold a sound
// career, so nothing deletes it or writes over it.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace save {

/// How a file's place on the disk stands.
enum class Access {
    Absent,
    Readable,
    /// An ordinary file whose bytes the system does not give: not ours to judge.
    Unreadable,
    /// A folder, or anything else that is not an ordinary file.
    NotAFile,
};

/// Reads the file to find out. `bytes`, when given, receives what it read. A file larger than any save is damage: it is
/// readable, but `bytes` receives nothing of it.
Access accessTo(const std::filesystem::path& file, std::string* bytes = nullptr);
/// Whether the file is there and cannot be read, so that it must be left alone.
bool isUnreadable(const std::filesystem::path& file);

/// The career's file, or its backup, cannot be replaced: until new content takes its place, the start neither
/// continues what stands there nor deletes its backup, and no backup or rebuild is made from it. New content in the
/// career's file clears both, unless the career's file could not be replaced beside a backup that could be read: that
/// backup may be all that is left of a career, and stays for the rest of the run. Tells the player.
void markCareerStuck(const std::filesystem::path& where);
bool isCareerStuck();
/// Another career has been put in the career's file after all, as by an import: the start may continue it.
void noteCareerReplaced();
/// The backup was to take the place of the career's file, and the system did not let it: until new content takes that
/// place, each start plays the backup where it is, as for a file in the way. Otherwise a career offered anew would be
/// saved beside it, and a later run, that knows nothing of this one, would back that career up over the old one's.
void oweBackupInPlace();
bool isBackupOwedInPlace();

/// The settings' archive cannot be read or is no file at all: in this run nothing is written over their backup, which
/// may be all that is left of the player's choices.
void leaveSettingsAlone();
bool areSettingsLeftAlone();

/// The career's backup cannot be read, beside no career that the start could play, and could not be moved apart: in
/// this run it is neither replaced nor deleted, even once it can be read, as it may hold another career than the one
/// played now.
void leaveCareerBackupAlone();
bool isCareerBackupLeftAlone();

/// The start refused the career that the archive holds now: in this run it is never copied over the backup, nor put
/// back in the archive's place from there. So one archive is turned from once at most.
void noteCareerRefused(const std::filesystem::path& archive);
bool isRefused(std::string_view archive);

/// A sound career archive is not copied over its backup before the start has accepted its records: one that the start
/// refuses would otherwise take the last good career with it.
void putCareerOnTrial(bool isOnTrial);
/// Whether it was on trial.
bool takeCareerOffTrial();

/// Forgets all of it, as a new run of the game would.
void forgetFileCare();

}
