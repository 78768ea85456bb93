#include "shell/save/backups.h"

#include "shell/debug_log.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "shell/save/archive.h"
#include "shell/save/record.h"

#include <algorithm>
#include <cctype>

using Debug_Log::ORANGE;
using Debug_Log::RED;
using Game_GlobalVar::gameZenithMode;
using Game_GlobalVar::saveFile;
using Game_GlobalVar::saveSettingsFile;

namespace {

constexpr int entriesWhileChoosing = 6;
constexpr int entriesOfLeagueCareer = 9;
constexpr int entriesOfTournament = 10;

struct Inspection {
    int entries = 0; ///< As far as it got, the one that could not be read out included.
    std::vector<std::string> names;
    bool hasFailed = false;
    bool hasUnloadableRecord = false;

    /// Entries are found by name in either case.
    bool contains(std::string_view name) const
    {
        const auto lower = [](unsigned char letter) { return std::tolower(letter); };
        return std::ranges::any_of(
            names, [&](const std::string& each) { return std::ranges::equal(each, name, {}, lower, lower); });
    }
};

Inspection inspect(const save::Archive& archive, const std::filesystem::path& path, std::string_view operation)
{
    Inspection found;
    if (!storage::exists(path))
        return found;

    try {
        const storage::ZipReader reader = archive.open(path);
        for (const std::string& name : reader.names()) {
            ++found.entries;
            found.names.push_back(name);
            Debug_Log::Out(2, "Game_GlobalFunc.{}: Attempting to extract: {}", operation, name);
            const std::string content = reader.extract(name);
            // A record that does not load would be lost at the next start, and its backup with it.
            try {
                archive.checkEntry(name, content);
            } catch (const std::exception& error) {
                Debug_Log::Out(5, RED, "Game_GlobalFunc.{}: {} does not load! error = {}, path = {}", operation, name,
                               error.what(), path.string());
                found.hasUnloadableRecord = true;
            }
        }
    } catch (const storage::Error& error) {
        Debug_Log::Out(5, RED, "Game_GlobalFunc.{}: Zip is corrupted! error = {}, path = {}", operation, error.what(),
                       path.string());
        found.hasFailed = true;
    }
    return found;
}

save::Soundness soundnessOf(Inspection found)
{
    if (found.hasFailed)
        return save::Soundness::Damaged;
    return found.hasUnloadableRecord ? save::Soundness::Unloadable : save::Soundness::Sound;
}

save::Soundness careerSoundness(Inspection found)
{
    const int needed = gameZenithMode ? entriesOfTournament : entriesOfLeagueCareer;
    if (found.entries >= needed)
        return soundnessOf(found);

    const std::string_view kind = gameZenithMode ? "Tournament Zip" : "Zip";
    // A new career's archive lacks the squad and the league until the career starts; the league career's also lacks
    // the career record, which is saved only once the club has been chosen.
    const bool isChoosing = (Soccer::isChoosingClub() && found.entries < entriesOfLeagueCareer) ||
                            (gameZenithMode && Soccer::isChoosingNation());
    if (isChoosing && found.entries >= entriesWhileChoosing && !found.hasFailed) {
        if (found.hasUnloadableRecord)
            return save::Soundness::Unloadable;
        Debug_Log::Out(4, ORANGE, "Game_GlobalFunc.ValidateZip: {} file is good as not in game yet, found = {}", kind,
                       found.entries);
        return save::Soundness::Sound;
    }
    Debug_Log::Out(5, RED, "Game_GlobalFunc.ValidateZip: {} is corrupted! Should be at least {} files, found only = {}",
                   kind, needed, found.entries);
    return save::Soundness::Damaged;
}

void backUp(save::Archive& archive, std::string_view operation)
{
    archive.flush();
    Debug_Log::Out(3, "Soccer.{}: making backup: {}", operation, archive.backupPath().string());
    try {
        storage::copy(archive.path(), archive.backupPath());
    } catch (const storage::Error& error) {
        Debug_Log::Out(4, RED, "Soccer.{}: error = {}", operation, error.what());
    }
}

}

namespace save {

Soundness inspectCareer(const std::filesystem::path& path)
{
    Inspection inspected = inspect(saveFile, path, "ValidateZip");
    // An entry whose name has been damaged reads out whole, but its record would be made anew, or end the career.
    std::vector<const save::Record*> records = {&save::career,    &save::changes,  &save::squad,
                                                &save::league,    &save::fixtures, &save::transfers,
                                                &save::positions, &save::tactics,  &save::history};
    if (gameZenithMode)
        records.push_back(&save::tournament);
    if (!inspected.hasFailed && inspected.entries >= std::ssize(records)) {
        for (const save::Record* record : records) {
            if (inspected.contains(record->saveFile()))
                continue;
            Debug_Log::Out(5, RED, "Game_GlobalFunc.ValidateZip: {} is missing, path = {}", record->saveFile(),
                           path.string());
            inspected.hasUnloadableRecord = true;
        }
    }
    const Soundness found = careerSoundness(inspected);
    if (found == Soundness::Sound)
        Debug_Log::Out(3, "Game_GlobalFunc.ValidateZip: zip file is good: {}", path.string());
    return found;
}

Soundness inspectSettings(const std::filesystem::path& path)
{
    const Inspection found = inspect(saveSettingsFile, path, "ValidateZipSettings");
    if (found.entries == 0) {
        Debug_Log::Out(
            5, RED, "Game_GlobalFunc.ValidateZipSettings: Zip is corrupted! Should be at least 1 file, found only = 0");
        return Soundness::Damaged;
    }
    // An entry whose name has been damaged reads out whole, but the settings would load as new from such an archive.
    if (!found.hasFailed && !found.contains(save::settings.saveFile())) {
        Debug_Log::Out(5, RED, "Game_GlobalFunc.ValidateZipSettings: Zip is corrupted! {} is missing, path = {}",
                       save::settings.saveFile(), path.string());
        return Soundness::Damaged;
    }
    const Soundness soundness = soundnessOf(found);
    if (soundness == Soundness::Sound)
        Debug_Log::Out(3, "Game_GlobalFunc.ValidateZipSettings: zip file is good: {}", path.string());
    return soundness;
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
    saveFile.rebuild();
}

void ReSaveAllSettings()
{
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
