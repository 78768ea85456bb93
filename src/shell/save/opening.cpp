#include "shell/save/opening.h"

#include "engine/system/host.h"
#include "shell/debug_log.h"
#include "shell/diagnostics/error_report.h"
#include "shell/save/archive.h"
#include "shell/save/backups.h"
#include "shell/save/clearing.h"
#include "shell/save/export.h"
#include "shell/save/file_care.h"
#include "shell/save/news.h"
#include "shell/save/record.h"
#include "shell/save/save_data.h"

using Debug_Log::RED;
using Game_GlobalVar::saveFile;
using Game_GlobalVar::saveSettingsFile;
using save::Access;
using save::Soundness;

namespace {

namespace fs = std::filesystem;

/// An archive whose every record a career needs is there, but with a record that does not load, is still worth more
/// than no career at all: its other records load, and the bootstrap remakes or gives up on that one as on a missing
/// one.
void keepWhatLoads(std::string_view trouble)
{
    Debug_Log::Out(5, RED, "Soccer.OnBegin: {} no sound backup, loading what can be loaded!", trouble);
}

bool isPartlyLoadable(Soundness found)
{
    return found == Soundness::Playable || found == Soundness::Unloadable;
}

/// A damaged archive that holds nothing to load, beside a backup that cannot be read: no save of a new career could
/// be added to it, so it goes. The backup stays as it is.
void giveUpDamaged(const fs::path& file)
{
    Debug_Log::Out(5, RED, "Soccer.OnBegin: corrupt save game!!! backup cannot be read, delete save file at path = {}",
                   file.string());
    if (std::error_code error; !storage::remove(file, error)) {
        Debug_Log::Out(4, RED, "Soccer.OnBegin: delete save file, error = {}", error.message());
        save::markCareerStuck(file);
    }
}

/// A career that has begun has its squad: an archive without one was left by a choice of a new career that was never
/// finished, and its loss is no news.
bool heldBegunCareer(const fs::path& archive)
{
    if (!storage::exists(archive))
        return false;
    try {
        return saveFile.open(archive).contains(save::squad.saveFile());
    } catch (const storage::Error&) {
        return true;
    }
}

/// The career that the start took from its backup, in the place of a file that it cannot replace.
bool isBackupInPlace = false;

/// A folder, say, stands where the career's file should be, or a file that cannot be read: the backup cannot take its
/// place, nor can any save. A backup that the start could play is played from where it is, and stays as it is, so that
/// nothing played while the file is in the way can cost the player the career. Once the file can be written, the
/// career goes on there. Whether it does.
bool playBackupInPlace(const fs::path& backupFile)
{
    std::string bytes;
    if (save::accessTo(backupFile, &bytes) != Access::Readable || save::isRefused(bytes) ||
        save::inspectCareer(backupFile) == Soundness::Damaged)
        return false;
    try {
        saveFile.holdCopyOf(backupFile);
    } catch (const storage::Error& error) {
        Debug_Log::Out(4, RED, "Soccer.OnBegin: the backup cannot be read! error = {}", error.what());
        return false;
    }
    isBackupInPlace = true;
    Debug_Log::Out(5, RED, "Soccer.OnBegin: save game cannot be replaced!!! playing its backup where it is: {}",
                   backupFile.string());
    save::tell(save::News::CareerFromBackup, save::weekOfCareerIn(backupFile));
    return true;
}

/// Nothing at all stands there, not even a link that leads nowhere.
bool isFree(const fs::path& place)
{
    std::error_code error;
    return fs::symlink_status(place, error).type() == fs::file_type::not_found;
}

/// Where a career's backup is kept apart: where an import takes it from, or, where another save already waits to be
/// imported, beside that one under a name of its own. Empty when every such place is taken.
fs::path placeApart()
{
    const fs::path downloads = Game_GlobalFunc::GetAndroidDownloadFolder();
    const fs::path name = saveFile.path().filename();
    if (isFree(downloads / name))
        return downloads / name;
    for (int each = 2; each < 100; ++each) {
        fs::path numbered = downloads / fmt::format("{}_{}{}", name.stem().string(), each, name.extension().string());
        if (isFree(numbered))
            return numbered;
    }
    return {};
}

/// A backup that cannot be read, beside nothing that the start could play: a new career is offered, and its backups
/// must never go over what may be another career. The backup is moved where the player can import it once it can be
/// read, and they hear where it is kept. Where it cannot be moved, it is left alone, and the career offered is not
/// saved at all in this run: saved beside it, it would be the one that a later start plays and backs up over it, once
/// it can be read. Left alone, the backup is what that start finds, and plays by the backup rules.
void keepBackupApart(const fs::path& backupFile)
{
    if (const fs::path kept = placeApart(); !kept.empty()) {
        std::error_code error;
        fs::create_directories(kept.parent_path(), error);
        if (storage::rename(backupFile, kept, error)) {
            Debug_Log::Out(5, RED, "Soccer.OnBegin: save game backup cannot be read!!! kept apart at path = {}",
                           kept.string());
            storage::syncFolder(kept.parent_path());
            storage::syncFolder(backupFile.parent_path());
            return save::tell(save::News::CareerBackupMoved, 0, kept.string());
        }
        Debug_Log::Out(4, RED, "Soccer.OnBegin: the backup cannot be kept apart! error = {}", error.message());
    }
    save::leaveCareerBackupAlone();
    saveFile.withholdSaves(true);
    save::tell(save::News::CareerBackupNotKept, 0, backupFile.string());
}

bool isInTheWay(Access access)
{
    return access == Access::NotAFile || access == Access::Unreadable;
}

void openCareer()
{
    saveFile.flush();
    saveFile.withholdSaves(false);
    isBackupInPlace = false;
    const fs::path file = saveFile.path();
    const fs::path backupFile = saveFile.backupPath();
    const Access access = save::accessTo(file);
    // A file that cannot be read may hold a career of its own: no save of another one is mixed into it.
    saveFile.spareWhileUnread(access == Access::Unreadable);
    // Once the file is known to be one that cannot be replaced, a new look finds nothing that could be done about it,
    // but for a backup that can be played where it is.
    if (save::isCareerStuck()) {
        if (isInTheWay(access) || save::isBackupOwedInPlace())
            playBackupInPlace(backupFile);
        return;
    }

    if (isInTheWay(access)) {
        save::putCareerOnTrial(false);
        if (playBackupInPlace(backupFile) || access == Access::NotAFile)
            return save::markCareerStuck(file);
        // Nothing begun now could be saved over it.
        return save::tell(save::News::CareerNotKept, 0, file.string());
    }

    const Soundness found = access == Access::Absent ? Soundness::Damaged : save::inspectCareer(file);
    save::putCareerOnTrial(found == Soundness::Sound);
    if (found == Soundness::Sound)
        return;

    const Access backupAccess = save::accessTo(backupFile);
    // It may hold the career: nothing is cleared, and no new career is begun over it.
    if (backupAccess == Access::Unreadable) {
        if (isPartlyLoadable(found)) {
            save::tell(save::News::CareerUnreadable, 0, backupFile.string());
            return keepWhatLoads("corrupt save game!!!");
        }
        keepBackupApart(backupFile);
        if (access == Access::Readable)
            giveUpDamaged(file);
        return;
    }
    const Soundness backup = backupAccess == Access::Readable ? save::inspectCareer(backupFile) : Soundness::Damaged;
    if (backup < found) {
        const int week = save::weekOfCareerIn(backupFile);
        if (save::putBackupInPlace(file, backupFile,
                                   access == Access::Absent ? "no save game!" : "corrupt save game!!!", "OnBegin"))
            return save::tell(save::News::CareerFromBackup, week);
        save::markCareerStuck(file);
        save::oweBackupInPlace();
        playBackupInPlace(backupFile);
    } else if (isPartlyLoadable(found)) {
        keepWhatLoads("corrupt save game!!!");
    } else if (access == Access::Readable || backupAccess == Access::Readable) {
        Debug_Log::Out(5, RED, "Soccer.OnBegin: corrupt save game!!! no backup, starting new game!");
        const bool wasCareer = heldBegunCareer(file) || heldBegunCareer(backupFile);
        Soccer::ClearFiles(false);
        if (wasCareer && !save::isCareerStuck())
            save::tell(save::News::CareerBegunAnew);
    }
}

void openSettings()
{
    saveSettingsFile.flush();
    const fs::path file = saveSettingsFile.path();
    const fs::path backupFile = saveSettingsFile.backupPath();
    // The settings of a file that cannot be read are not ours to judge: they stay, and this run plays with their
    // backup, or else the defaults, which the player hears of, as they would otherwise find their choices gone without
    // a word.
    const Access access = save::accessTo(file);
    if (access == Access::Unreadable || access == Access::NotAFile) {
        save::leaveSettingsAlone();
        const bool isBackupSound =
            save::accessTo(backupFile) == Access::Readable && save::inspectSettings(backupFile) == Soundness::Sound;
        return save::tell(isBackupSound ? save::News::SettingsUnreadable : save::News::SettingsUnreadableNoBackup, 0,
                          file.string());
    }
    if (access != Access::Readable)
        return;

    const Soundness found = save::inspectSettings(file);
    if (found == Soundness::Sound)
        return Soccer::BackupSaveSettings();

    const Access backupAccess = save::accessTo(backupFile);
    // A backup that cannot be read is left as it is, and this run begins the settings anew.
    if (backupAccess == Access::Unreadable)
        return save::tell(save::News::SettingsBegunAnew);
    const Soundness backup = backupAccess == Access::Readable ? save::inspectSettings(backupFile) : Soundness::Damaged;
    if (backup < found) {
        // Where the backup cannot take the damaged file's place, this run has the defaults.
        save::tell(save::putBackupInPlace(file, backupFile, "corrupt save settings!!!", "OnBegin")
                       ? save::News::SettingsFromBackup
                       : save::News::SettingsBegunAnew);
    } else if (isPartlyLoadable(found)) {
        keepWhatLoads("corrupt save settings!!!");
        save::tell(save::News::SettingsBegunAnew);
    } else {
        Debug_Log::Out(5, RED, "Soccer.OnBegin: corrupt save settings!!! no backup, create new save settings!");
        Soccer::ClearSettings();
        save::tell(save::News::SettingsBegunAnew);
    }
}

void makeFolder(const fs::path& folder, std::string_view kind)
{
    std::error_code error;
    if (fs::is_directory(folder, error))
        return;

    Debug_Log::Out(3, "Soccer.OnBegin: Creating {} folder subdirectory: {}", kind, folder.string());
    if (!fs::create_directories(folder, error))
        Debug_Log::Out(4, RED, "Soccer.OnBegin: Creating subdirectory error! =  {}", error.message());
}

}

void save::openArchives()
{
    // A step that was killed while it put its files in place is completed first.
    if (const auto unfinished = storage::finishWrites(journal(), {host::dataFolder(), keepFolder()})) {
        Debug_Log::Out(4, Debug_Log::ORANGE, "Soccer.OnBegin: finishing the last save, files put in place = {}",
                       unfinished->putInPlace.size());
        for (const std::string& line : unfinished->refused)
            Debug_Log::Out(5, RED, "Soccer.OnBegin: the save journal names no save file, left alone: {}", line);
        // Until it can be read, nothing of the saves it may list is changed.
        if (!unfinished->unread.empty()) {
            Debug_Log::Out(5, RED,
                           "Soccer.OnBegin: the save journal cannot be read, it and the saves are left alone: {}",
                           unfinished->unread);
            save::tell(save::News::JournalUnreadable, 0, journal().string());
        }
        // The last save is still waiting there, and every later one tries it again; until then it is not kept.
        if (!unfinished->stuck.empty())
            save::tell(save::News::SaveFailed, 0, unfinished->stuck.front().string());
    }
    storage::removeStrayAsides(Game_GlobalFunc::GetAndroidDownloadFolder(), ".sav");
    storage::removeStrayAsides(errorReportFolder(), ".log");
    openCareer();
    makeFolder(keepFolder(), "keep");
    openSettings();

    const fs::path downloads = Game_GlobalFunc::GetAndroidDownloadFolder();
    Debug_Log::Out(3, Debug_Log::GREEN, "Soccer.OnBegin: Game_GlobalVar.download_path = {}", downloads.string());
    makeFolder(downloads, "download");
}

void save::backUpAcceptedCareer()
{
    if (takeCareerOffTrial() && Game_GlobalFunc::ValidateZip())
        Soccer::BackupSave();
}

bool save::mayContinueCareer()
{
    return !isCareerStuck() || isBackupInPlace;
}

bool save::isBackupPlayedInPlace()
{
    return isBackupInPlace;
}

void save::refuseBackupPlayedInPlace()
{
    noteCareerRefused(saveFile.backupPath());
    saveFile.discard();
    isBackupInPlace = false;
}

bool save::holdsCareerRecord()
{
    try {
        return saveFile.contains(career.saveFile());
    } catch (const storage::Error&) {
        return false;
    }
}

bool save::putBackupInPlace(const fs::path& archive, const fs::path& backup, std::string_view trouble,
                            std::string_view operation)
{
    Debug_Log::Out(5, RED, "Soccer.{}: {} replacing with backup: {}", operation, trouble, backup.string());
    try {
        storage::copy(backup, archive);
        return true;
    } catch (const storage::Error& error) {
        Debug_Log::Out(5, RED, "Soccer.{}: error = {}", operation, error.what());
    }
    // A full disk has no room for a copy, but lets the backup take the damaged file's place.
    std::error_code error;
    if (storage::rename(backup, archive, error))
        return true;
    Debug_Log::Out(5, RED, "Soccer.{}: the backup cannot take the file's place! error = {}", operation,
                   error.message());
    return false;
}

int save::weekOfCareerIn(const fs::path& archive)
{
    try {
        return xml::fromText<Save_Data>(saveFile.open(archive).extract(career.saveFile())).weekNum;
    } catch (const std::exception&) {
        return 0;
    }
}
