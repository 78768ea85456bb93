#include "shell/save/backups.h"

#include "shell/debug_log.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "shell/save/archive.h"
#include "shell/save/batch.h"
#include "shell/save/career_records.h"
#include "shell/save/file_care.h"
#include "shell/save/news.h"
#include "shell/save/record.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

using Debug_Log::ORANGE;
using Debug_Log::RED;
using Game_GlobalVar::gameZenithMode;
using Game_GlobalVar::saveFile;
using Game_GlobalVar::saveSettingsFile;

namespace {

constexpr int entriesWhileChoosing = 6;

/// The archives whose backup the disk refused: each is backed up again once a save has reached the disk.
std::vector<save::Archive*> owedBackups;

struct Inspection {
    bool isUnreadable = false;
    /// The file is no archive under this password.
    bool isDamaged = false;
    /// Records whose entry is there, and those of them that cannot be read out or do not load.
    std::vector<const save::Record*> present;
    std::vector<const save::Record*> unloadable;

    bool has(const save::Record& record) const { return std::ranges::find(present, &record) != present.end(); }
    bool loads(const save::Record& record) const
    {
        return has(record) && std::ranges::find(unloadable, &record) == unloadable.end();
    }
};

/// Looks at the entries of these records only: one that no record owns decides nothing. Each that cannot be read
/// out, or does not load, counts against its own record alone.
Inspection inspect(const save::Archive& archive, const std::filesystem::path& path, std::string_view operation,
                   std::span<const save::Record* const> records)
{
    Inspection found;
    const save::Access access = save::accessTo(path);
    if (access == save::Access::Unreadable) {
        found.isUnreadable = true;
        return found;
    }
    if (access != save::Access::Readable)
        return found;

    std::vector<std::string> names;
    std::optional<storage::ZipReader> reader;
    try {
        reader.emplace(archive.open(path));
        names = reader->names();
    } catch (const storage::Error& error) {
        Debug_Log::Out(5, RED, "Game_GlobalFunc.{}: Zip is corrupted! error = {}, path = {}", operation, error.what(),
                       path.string());
        found.isDamaged = true;
        return found;
    }

    // Read out first, so that each is judged beside the others of this file, and never beside the records in memory.
    struct Entry {
        std::string name;
        const save::Record* owner;
        std::string content;
    };
    std::vector<Entry> entries;
    for (const std::string& name : names) {
        const auto owner = std::ranges::find_if(records, [&](const save::Record* each) { return each->isEntry(name); });
        if (owner == records.end() || found.has(**owner))
            continue;
        found.present.push_back(*owner);
        // Names that differ only in case are one name to the load and to the writer: the load could read either, and
        // no save could put its entry in their place.
        if (reader->countOf(name) > 1) {
            Debug_Log::Out(5, RED, "Game_GlobalFunc.{}: {} is there more than once, path = {}", operation, name,
                           path.string());
            found.unloadable.push_back(*owner);
            continue;
        }
        Debug_Log::Out(2, "Game_GlobalFunc.{}: Attempting to extract: {}", operation, name);
        try {
            entries.push_back({name, *owner, reader->extract(name)});
        } catch (const storage::Error& error) {
            Debug_Log::Out(5, RED, "Game_GlobalFunc.{}: Zip is corrupted! error = {}, path = {}", operation,
                           error.what(), path.string());
            found.unloadable.push_back(*owner);
        }
    }
    const save::Archive::SameFile sameFile = [&](std::string_view name) -> const std::string* {
        const auto entry = std::ranges::find_if(entries, [&](const Entry& each) { return each.owner->isEntry(name); });
        return entry == entries.end() ? nullptr : &entry->content;
    };
    for (const Entry& entry : entries) {
        // A record that does not load would be lost at the next start, and its backup with it.
        try {
            archive.checkEntry(entry.name, entry.content, sameFile);
        } catch (const std::exception& error) {
            Debug_Log::Out(5, RED, "Game_GlobalFunc.{}: {} does not load! error = {}, path = {}", operation, entry.name,
                           error.what(), path.string());
            found.unloadable.push_back(entry.owner);
        }
    }
    return found;
}

/// The records that the career's archive must hold in this mode.
std::vector<const save::CareerRecord*> neededRecords()
{
    std::vector<const save::CareerRecord*> needed;
    for (const save::CareerRecord& each : save::careerRecords) {
        if (gameZenithMode || !each.isTournamentOnly)
            needed.push_back(&each);
    }
    return needed;
}

save::Soundness careerSoundness(const Inspection& found)
{
    if (found.isUnreadable)
        return save::Soundness::Unreadable;

    const std::vector<const save::CareerRecord*> needed = neededRecords();
    const int count = static_cast<int>(found.present.size());
    const bool lacksNeeded = std::ranges::any_of(
        needed, [&](const save::CareerRecord* each) { return !each->isLesser && !found.has(each->record); });
    if (found.isDamaged || lacksNeeded) {
        const std::string_view kind = gameZenithMode ? "Tournament Zip" : "Zip";
        // A new career's archive lacks the squad and the league until the career starts; the league career's also
        // lacks the career record, which is saved only once the club has been chosen.
        const auto ofLeagueCareer =
            std::ranges::count(save::careerRecords, false, &save::CareerRecord::isTournamentOnly);
        const bool isChoosing =
            (Soccer::isChoosingClub() && count < ofLeagueCareer) || (gameZenithMode && Soccer::isChoosingNation());
        if (!found.isDamaged && isChoosing && count >= entriesWhileChoosing) {
            if (!found.unloadable.empty())
                return save::Soundness::Unloadable;
            Debug_Log::Out(4, ORANGE, "Game_GlobalFunc.ValidateZip: {} file is good as not in game yet, found = {}",
                           kind, count);
            return save::Soundness::Sound;
        }
        if (!found.isDamaged)
            Debug_Log::Out(5, RED,
                           "Game_GlobalFunc.ValidateZip: {} is corrupted! Should be at least {} files, found only = {}",
                           kind, needed.size(), count);
        return save::Soundness::Damaged;
    }

    save::Soundness soundness = save::Soundness::Sound;
    for (const save::CareerRecord* each : needed) {
        if (found.loads(each->record))
            continue;
        if (!found.has(each->record))
            Debug_Log::Out(5, RED, "Game_GlobalFunc.ValidateZip: {} is missing", each->record.saveFile());
        soundness = std::max(soundness, each->isLesser ? save::Soundness::Playable : save::Soundness::Unloadable);
    }
    return soundness;
}

std::vector<const save::Record*> recordsOfCareer()
{
    std::vector<const save::Record*> records;
    for (const save::CareerRecord& each : save::careerRecords)
        records.push_back(&each.record);
    return records;
}

/// Whether the archive's file may be backed up or written anew: not one that the system will not let be read, nor the
/// career's while it cannot be replaced. `bytes` receives what is there.
bool mayTouch(const save::Archive& archive, std::string_view operation, std::string& bytes)
{
    if (&archive == &saveFile && save::isCareerStuck()) {
        Debug_Log::Out(4, ORANGE, "Soccer.{}: the save game cannot be replaced, left as it is", operation);
        return false;
    }
    if (&archive == &saveSettingsFile && save::areSettingsLeftAlone()) {
        Debug_Log::Out(4, ORANGE, "Soccer.{}: the save settings cannot be read, their backup is kept", operation);
        return false;
    }
    return save::accessTo(archive.path(), &bytes) != save::Access::Unreadable;
}

void backUp(save::Archive& archive, std::string_view operation)
{
    archive.flush();
    // Written alone, a backup of what a step that could not be saved still carries would run ahead of the archive that
    // a relaunch finds: it goes out in a batch, with that step, or not at all.
    std::optional<save::Batch> withCarriedStep;
    if (!storage::isHoldingWrites() && !storage::isOnDisk(archive.path())) {
        Debug_Log::Out(3, "Soccer.{}: the archive is not saved yet, its backup goes with it: {}", operation,
                       archive.path().string());
        withCarriedStep.emplace();
    }
    std::string bytes;
    if (!mayTouch(archive, operation, bytes))
        return;
    if (&archive == &saveFile && save::isCareerBackupLeftAlone()) {
        Debug_Log::Out(4, ORANGE, "Soccer.{}: the backup may hold another career, left as it is", operation);
        return;
    }
    if (&archive == &saveFile && save::isRefused(bytes)) {
        Debug_Log::Out(4, ORANGE, "Soccer.{}: the save game was refused, the backup is kept", operation);
        return;
    }
    // A backup that cannot be read may hold more than the archive does: it is not for us to write over it.
    const save::Access backup = save::accessTo(archive.backupPath());
    if (backup == save::Access::Unreadable || backup == save::Access::NotAFile) {
        Debug_Log::Out(4, RED, "Soccer.{}: the backup cannot be replaced, left as it is: {}", operation,
                       archive.backupPath().string());
        save::tell(&archive == &saveFile ? save::News::CareerFileStuck : save::News::BackupFailed, 0,
                   archive.backupPath().string());
        return;
    }
    Debug_Log::Out(3, "Soccer.{}: making backup: {}", operation, archive.backupPath().string());
    try {
        storage::copy(archive.path(), archive.backupPath());
        save::noteWritten(save::News::BackupFailed);
        std::erase(owedBackups, &archive);
    } catch (const storage::Error& error) {
        Debug_Log::Out(4, RED, "Soccer.{}: error = {}", operation, error.what());
        if (std::ranges::find(owedBackups, &archive) == owedBackups.end())
            owedBackups.push_back(&archive);
        save::tell(save::News::BackupFailed, 0, (error.file().empty() ? archive.backupPath() : error.file()).string());
    }
}

}

namespace save {

Soundness inspectCareer(const std::filesystem::path& path)
{
    const Soundness found = careerSoundness(inspect(saveFile, path, "ValidateZip", recordsOfCareer()));
    if (found == Soundness::Sound)
        Debug_Log::Out(3, "Game_GlobalFunc.ValidateZip: zip file is good: {}", path.string());
    return found;
}

void backUpWhatWasOwed()
{
    // A backup made here goes through a save of its own, which must not start this again.
    static bool isBackingUp = false;
    if (owedBackups.empty() || isBackingUp || storage::isHoldingWrites())
        return;
    isBackingUp = true;
    for (Archive* archive : std::exchange(owedBackups, {})) {
        // As at any backup, only an archive that checks sound now.
        const bool isSound =
            archive == &saveFile ? Game_GlobalFunc::ValidateZip() : Game_GlobalFunc::ValidateZipSettings();
        if (isSound)
            backUp(*archive, archive == &saveFile ? "BackupSave" : "BackupSaveSettings");
    }
    isBackingUp = false;
}

Soundness inspectSettings(const std::filesystem::path& path)
{
    const save::Record* const records[] = {&save::settings};
    const Inspection found = inspect(saveSettingsFile, path, "ValidateZipSettings", records);
    if (found.isUnreadable)
        return Soundness::Unreadable;
    if (found.isDamaged)
        return Soundness::Damaged;
    // An entry whose name has been damaged reads out whole, but the settings would load as new from such an archive.
    if (!found.has(save::settings)) {
        Debug_Log::Out(5, RED,
                       "Game_GlobalFunc.ValidateZipSettings: Zip is corrupted! Should be at least 1 file, found only = "
                       "0, path = {}",
                       path.string());
        return Soundness::Damaged;
    }
    if (!found.loads(save::settings))
        return Soundness::Unloadable;
    Debug_Log::Out(3, "Game_GlobalFunc.ValidateZipSettings: zip file is good: {}", path.string());
    return Soundness::Sound;
}

}

namespace Game_GlobalFunc {

bool ValidateZip()
{
    saveFile.flush();
    return ValidateZip(saveFile.path());
}

bool ValidateZip(const std::filesystem::path& path)
{
    return save::inspectCareer(path) == save::Soundness::Sound;
}

bool ValidateZipSettings()
{
    saveSettingsFile.flush();
    return ValidateZipSettings(saveSettingsFile.path());
}

bool ValidateZipSettings(const std::filesystem::path& path)
{
    return save::inspectSettings(path) == save::Soundness::Sound;
}

void ReSaveAll()
{
    if (std::string bytes; mayTouch(saveFile, "ReSaveAll", bytes))
        saveFile.rebuild();
}

void ReSaveAllSettings()
{
    if (std::string bytes; mayTouch(saveSettingsFile, "ReSaveAllSettings", bytes))
        saveSettingsFile.rebuild();
}

}

namespace Soccer {

void BackupSave()
{
    backUp(saveFile, "BackupSave");
}

void BackupSaveSettings()
{
    backUp(saveSettingsFile, "BackupSaveSettings");
}

void backUpSoundArchives()
{
    if (Game_GlobalFunc::ValidateZip())
        BackupSave();
    if (Game_GlobalFunc::ValidateZipSettings())
        BackupSaveSettings();
}

}
