#include "shell/save/opening.h"

#include "engine/system/host.h"
#include "shell/debug_log.h"
#include "shell/save/archive.h"
#include "shell/save/backups.h"
#include "shell/save/export.h"
#include "shell/save/news.h"
#include "shell/save/record.h"
#include "shell/save/save_data.h"
#include "shell/startup/bootstrap.h"

#include <utility>

using Debug_Log::RED;
using Game_GlobalVar::saveFile;
using Game_GlobalVar::saveSettingsFile;

namespace {

/// A sound career archive is not copied over its backup before the start has accepted its records: one that the start
/// refuses would otherwise take the last good career with it.
bool isCareerOnTrial = false;

void restoreBackup(const save::Archive& archive, std::string_view trouble, std::string_view operation = "OnBegin")
{
    Debug_Log::Out(5, RED, "Soccer.{}: {} replacing with backup: {}", operation, trouble,
                   archive.backupPath().string());
    try {
        storage::copy(archive.backupPath(), archive.path());
    } catch (const storage::Error& error) {
        Debug_Log::Out(5, RED, "Soccer.{}: error = {}", operation, error.what());
        // A full disk has no room for a copy, but lets the backup take the damaged file's place.
        std::error_code ignored;
        storage::rename(archive.backupPath(), archive.path(), ignored);
    }
}

using save::Soundness;

Soundness soundnessOfBackup(const save::Archive& archive, Soundness (*inspect)(const std::filesystem::path&))
{
    return storage::exists(archive.backupPath()) ? inspect(archive.backupPath()) : Soundness::Damaged;
}

/// An archive whose every entry can be read out, but with a record that does not load, is still worth more than no
/// career at all: its other records load, and the bootstrap remakes or gives up on that one as on a missing one.
void keepWhatLoads(std::string_view trouble)
{
    Debug_Log::Out(5, RED, "Soccer.OnBegin: {} no sound backup, loading what can be loaded!", trouble);
}

void openCareer()
{
    saveFile.flush();
    const bool hasFile = storage::exists(saveFile.path());
    const Soundness file = hasFile ? save::inspectCareer(saveFile.path()) : Soundness::Damaged;
    isCareerOnTrial = file == Soundness::Sound;
    if (isCareerOnTrial)
        return;

    const Soundness backup = soundnessOfBackup(saveFile, save::inspectCareer);
    if (backup < file) {
        restoreBackup(saveFile, hasFile ? "corrupt save game!!!" : "no save game!");
        save::tell(save::News::CareerFromBackup);
    } else if (file == Soundness::Unloadable) {
        keepWhatLoads("corrupt save game!!!");
    } else if (hasFile || storage::exists(saveFile.backupPath())) {
        Debug_Log::Out(5, RED, "Soccer.OnBegin: corrupt save game!!! no backup, starting new game!");
        Soccer::ClearFiles(false);
    }
}

void openSettings()
{
    saveSettingsFile.flush();
    if (!storage::exists(saveSettingsFile.path()))
        return;

    const Soundness file = save::inspectSettings(saveSettingsFile.path());
    if (file == Soundness::Sound)
        return Soccer::BackupSaveSettings();

    if (soundnessOfBackup(saveSettingsFile, save::inspectSettings) < file) {
        restoreBackup(saveSettingsFile, "corrupt save settings!!!");
    } else if (file == Soundness::Unloadable) {
        keepWhatLoads("corrupt save settings!!!");
    } else {
        Debug_Log::Out(5, RED, "Soccer.OnBegin: corrupt save settings!!! no backup, create new save settings!");
        Soccer::ClearSettings();
    }
}

bool isSameFile(const std::filesystem::path& one, const std::filesystem::path& other)
{
    try {
        return storage::read(one) == storage::read(other);
    } catch (const storage::Error&) {
        return false;
    }
}

bool holdsCareerOfThisGame(const std::filesystem::path& file)
{
    try {
        return xml::fromText<Save_Data>(saveFile.open(file).extract(save::career.saveFile())).matchesGame();
    } catch (const std::exception&) {
        return false;
    }
}

void makeFolder(const std::filesystem::path& folder, std::string_view kind)
{
    std::error_code error;
    if (std::filesystem::is_directory(folder, error))
        return;

    Debug_Log::Out(3, "Soccer.OnBegin: Creating {} folder subdirectory: {}", kind, folder.string());
    if (!std::filesystem::create_directories(folder, error))
        Debug_Log::Out(4, RED, "Soccer.OnBegin: Creating subdirectory error! =  {}", error.message());
}

void deleteFile(const std::filesystem::path& file, std::string_view announcement)
{
    if (!storage::exists(file))
        return;

    Debug_Log::Out(3, "{} at path = {}", announcement, file.string());
    if (std::error_code error; !storage::remove(file, error))
        Debug_Log::Out(4, RED, "{}, error = {}", announcement, error.message());
}

void clearRecord(save::Record& record, std::string_view announcement)
{
    deleteFile(record.path(), announcement);
    deleteFile(record.path_backup(), announcement);
    record.usingBackup = false;
    record.corruptBackup = false;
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
    }
    openCareer();
    makeFolder(keepFolder(), "keep");
    openSettings();

    const std::filesystem::path downloads = Game_GlobalFunc::GetAndroidDownloadFolder();
    Debug_Log::Out(3, Debug_Log::GREEN, "Soccer.OnBegin: Game_GlobalVar.download_path = {}", downloads.string());
    makeFolder(downloads, "download");
}

void save::backUpAcceptedCareer()
{
    if (std::exchange(isCareerOnTrial, false) && Game_GlobalFunc::ValidateZip())
        Soccer::BackupSave();
}

bool save::turnToCareerBackup(std::string_view operation, std::string_view trouble, std::string_view reason)
{
    isCareerOnTrial = false;
    const std::filesystem::path backup = saveFile.backupPath();
    // A backup that is the very archive refused, as after a restore or a turn already taken, has nothing more to give.
    if (!storage::exists(backup) || isSameFile(backup, saveFile.path()))
        return false;
    if (inspectCareer(backup) != Soundness::Sound || !holdsCareerOfThisGame(backup))
        return false;

    if (!reason.empty())
        Debug_Log::Out(reason, 4, nullptr, RED);
    restoreBackup(saveFile, trouble, operation);
    return true;
}

void Soccer::ClearFiles(bool keepImportSaveOnRestart)
{
    using namespace save;
    saveFile.discard();
    if (!keepImportSaveOnRestart) {
        // The backup is older: were it left alone by a kill, the next start would bring back a career that had ended.
        const bool hasFile = storage::exists(saveFile.path());
        if (hasFile)
            Debug_Log::Out(3, "Soccer.ClearFiles: delete save file at path = {}", saveFile.path().string());
        deleteFile(saveFile.backupPath(), "Soccer.ClearFiles: delete save file backup");
        storage::syncFolder(saveFile.backupPath().parent_path());
        if (std::error_code error; hasFile && !storage::remove(saveFile.path(), error))
            Debug_Log::Out(4, RED, "Soccer.ClearFiles: delete save file, error = {}", error.message());
    }
    for (Record* record : {&career, &changes, &squad, &league, &fixtures, &transfers, &positions, &tactics, &history})
        clearRecord(*record, "Soccer.ClearFiles: delete save game file");
}

void Soccer::ClearSettings()
{
    saveSettingsFile.discard();
    clearRecord(save::settings, "Soccer.ClearSettings: delete save settings");
}
