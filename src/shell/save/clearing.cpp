#include "shell/save/clearing.h"

#include "shell/debug_log.h"
#include "shell/save/archive.h"
#include "shell/save/batch.h"
#include "shell/save/career_records.h"
#include "shell/save/file_care.h"
#include "shell/save/opening.h"
#include "shell/save/record.h"

using Debug_Log::RED;
using Game_GlobalVar::saveFile;
using Game_GlobalVar::saveSettingsFile;

namespace {

/// Whether no file of ours is left there. One that cannot be read may hold what the player would keep, and stays. A
/// folder in its place stays too, but what was held for the file, or waits aside to be put in place, goes: the next
/// start would otherwise put it back once the folder has gone.
bool deleteFile(const std::filesystem::path& file, std::string_view announcement)
{
    const save::Access access = save::accessTo(file);
    if (access == save::Access::Absent)
        return true;
    if (access == save::Access::Unreadable) {
        Debug_Log::Out(4, RED, "{}, left as it cannot be read: {}", announcement, file.string());
        return false;
    }

    if (access == save::Access::Readable)
        Debug_Log::Out(3, "{} at path = {}", announcement, file.string());
    std::error_code error;
    storage::remove(file, error);
    if (!error)
        return true;
    Debug_Log::Out(4, RED, "{}, error = {}", announcement, error.message());
    return false;
}

void clearRecord(save::Record& record, std::string_view announcement)
{
    deleteFile(record.path(), announcement);
    deleteFile(record.path_backup(), announcement);
    record.usingBackup = false;
    record.corruptBackup = false;
}

/// A file that cannot be read may hold what the player would keep: it stays, nothing of a new career is mixed into it,
/// and no new career's save goes over it while it cannot be read.
void leaveUnread()
{
    saveFile.spareWhileUnread(true);
    save::markCareerStuck(saveFile.path());
}

void clearArchive()
{
    // A career played from its backup, where its own file cannot be replaced, ends with that backup as any career does.
    const bool isPlayedFromBackup = save::isBackupPlayedInPlace();
    if (save::isCareerStuck() && !isPlayedFromBackup) {
        Debug_Log::Out(4, RED, "Soccer.ClearFiles: the save game cannot be replaced, left as it is: {}",
                       saveFile.path().string());
        return;
    }
    // A career's file that cannot be read keeps its backup: that may be all that is left of the career.
    const bool isUnread = save::isUnreadable(saveFile.path());
    if (isUnread && !isPlayedFromBackup)
        return leaveUnread();
    // The backup goes first: were it left alone by a kill, the next start would bring back a career that had ended.
    // For the same reason the archive stays while the backup does. A backup that cannot be read is left as it is, and
    // no start brings it back; the career that has ended goes all the same, or the next start would continue it.
    if (!save::isCareerBackupLeftAlone() && !save::isUnreadable(saveFile.backupPath())) {
        if (!deleteFile(saveFile.backupPath(), "Soccer.ClearFiles: delete save file backup"))
            return save::markCareerStuck(saveFile.backupPath());
        storage::syncFolder(saveFile.backupPath().parent_path());
    }
    if (isUnread)
        return leaveUnread();
    if (!deleteFile(saveFile.path(), "Soccer.ClearFiles: delete save file"))
        save::markCareerStuck(saveFile.path());
}

}

void Soccer::ClearFiles(bool keepImportSaveOnRestart)
{
    // The career in memory is no longer the one to save: what waits to be written of its steps goes with it, before
    // any save can take it into the career that the start reads next.
    save::dropOwedWrites();
    saveFile.discard();
    if (!keepImportSaveOnRestart)
        clearArchive();
    for (const save::CareerRecord& each : save::careerRecords) {
        if (&each.record != &save::tournament)
            clearRecord(each.record, "Soccer.ClearFiles: delete save game file");
    }
}

void Soccer::ClearSettings()
{
    saveSettingsFile.discard();
    clearRecord(save::settings, "Soccer.ClearSettings: delete save settings");
}
