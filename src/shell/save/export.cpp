#include "shell/save/export.h"

#include "career/calendar/fixtures.h"
#include "career/leagues/league.h"
#include "career/leagues/promotion.h"
#include "career/record_checks.h"
#include "engine/storage/zip.h"
#include "engine/system/host.h"
#include "shell/debug_log.h"
#include "shell/globals/global_vars.h"
#include "shell/save/archive.h"
#include "shell/save/backups.h"
#include "shell/save/file_care.h"
#include "shell/save/news.h"
#include "shell/save/record.h"
#include "shell/save/save_data.h"
#include "shell/startup/bootstrap.h"
#include "shell/startup/career_start.h"
#include "squad/member.h"
#include "squad/team.h"

namespace Game_GlobalFunc {
namespace {

using Game_GlobalVar::saveFile;

constexpr std::string_view exporting = "Game_GlobalFunc.CopySaveGameToAndroidDownloadFolder";
constexpr std::string_view importing = "Game_GlobalFunc.ImportSaveGameFromAndroidDownloadFolder";

std::string exportName(const Save_Data& career)
{
    // The id may come from an imported save, and must not steer the path.
    std::string team = career.playerTeam;
    std::erase_if(team, [](char letter) { return letter == '/' || letter == '\\'; });
    return fmt::format("SAVE_GAME_{}_S{:02}W{:02}.sav", team, career.seasonNum, career.weekNum);
}

/// Throws unless the start would continue the file's career: its calendar and squad as the start requires them once
/// loaded, and the records of the file that name clubs. Those are held to the leagues that the
/// start builds for it: rebuilt from the game's data, with the file's own club moves, and the file's league in the
/// place of the one that then holds its club, whatever career is in play now. The tournament's teams are the nations
/// of the game's data, in any career, and were judged with the file.
void judgeAsTheStartWill(const storage::ZipReader& archive, const Save_Data& career)
{
    const auto entry = [&](const save::Record& record) { return archive.extract(record.saveFile()); };
    const auto has = [&](const save::Record& record) { return archive.contains(record.saveFile()); };
    // What the start reads of a record: its entry, or else the backup beside it, or else nothing.
    const auto startRecord = [&]<class T>(const save::Record& record, T* value) {
        if (has(record))
            return void(*value = xml::fromText<T>(entry(record)));
        if (archive.contains(record.saveFile_backup())) {
            try {
                *value = xml::fromText<T>(archive.extract(record.saveFile_backup()));
            } catch (const std::runtime_error&) {
            }
        }
    };
    // The start's own conditions on the calendar and the squad it has loaded, in any mode.
    Fixtures calendar;
    startRecord(save::fixtures, &calendar);
    if (!Soccer::isCalendarOfCareer(calendar, career))
        throw storage::Error("the calendar holds no week of the club's career");
    std::vector<MemberPtr> squad;
    startRecord(save::squad, &squad);
    if (!Soccer::isSquadOfClub(squad, career.playerTeam))
        throw storage::Error("the squad is not the club's");
    if (Game_GlobalVar::gameZenithMode)
        return;
    const std::vector<Save_Changes> moves = has(save::changes)
                                                ? save::parseRecord<std::vector<Save_Changes>>(entry(save::changes))
                                                : std::vector<Save_Changes>{};
    record_check::LeaguesOfStart leagues(moves);
    // In the start's order: the moves and the saved league before that league is in play, the rest after.
    if (has(save::changes))
        save::loadAsTheStartWould(save::changes.saveFile(), entry(save::changes));
    leagues.takeSavedLeague(save::parseRecord<League::Teams>(entry(save::league), record_check::league),
                            career.playerTeam, career.country, career.league);
    for (const save::Record* record : {&save::fixtures, &save::squad, &save::transfers})
        if (has(*record))
            save::loadAsTheStartWould(record->saveFile(), entry(*record));
}

/// Throws, and changes nothing, unless the file holds a career that this game can continue.
void replaceCareerBy(const std::filesystem::path& source)
{
    if (!ValidateZip(source))
        throw storage::Error("the archive is damaged");
    const storage::ZipReader archive = saveFile.open(source);
    const auto career = xml::fromText<Save_Data>(archive.extract(save::career.saveFile()));
    if (!career.matchesGame())
        throw storage::Error("the career belongs to another game");
    try {
        judgeAsTheStartWill(archive, career);
    } catch (const std::exception& error) {
        throw storage::Error(fmt::format("the start would not load it: {}", error.what()));
    }
    const bool wasCarried = !storage::isOnDisk(saveFile.path());
    const std::string played = wasCarried ? storage::read(saveFile.path()) : std::string();
    try {
        storage::copy(source, saveFile.path());
    } catch (const storage::Error&) {
        // Refused beside a step that could not be saved, the copy would be carried with that step, and put in place
        // under the career played on: the career's file is given back what the step holds of it.
        if (wasCarried && !storage::isOnDisk(saveFile.path())) {
            try {
                storage::write(saveFile.path(), played);
                save::noteWritten(save::News::SaveFailed);
            } catch (const storage::Error& error) {
                Debug_Log::Out(4, Debug_Log::ORANGE, "{}: error = {}", importing, error.what());
            }
        }
        // Listed, and left waiting to be put in place, the copy is what the next write or start finishes: the career
        // offered then stands, and nothing of the career played may be saved into it.
        if (storage::exists(saveFile.path()) && storage::read(saveFile.path()) == storage::read(source)) {
            Debug_Log::Out(4, Debug_Log::ORANGE, "{}: the copy waits to be put in place, the import stands", importing);
            save::noteCareerReplaced();
            return;
        }
        throw;
    }
    // What stood there could not be replaced earlier in this run; it has been now.
    save::noteCareerReplaced();
}

}

std::filesystem::path GetAndroidDownloadFolder()
{
    return host::dataFolder() / "Download";
}

void ExportSaveGameToAndroidDownloadFolder()
{
    if (!storage::exists(saveFile.path()))
        return;

    const std::filesystem::path destination = GetAndroidDownloadFolder() / exportName(Soccer::saveData);
    try {
        storage::copy(saveFile.path(), destination);
        Debug_Log::Out(4, Debug_Log::GREEN, "{}: save game exported to download folder = {}", exporting,
                       destination.string());
        save::noteWritten(save::News::ExportFailed);
    } catch (const storage::Error& error) {
        // The player asked for the copy, and would otherwise look for it in vain.
        Debug_Log::Out(4, Debug_Log::RED, "{}: error = {}", exporting, error.what());
        save::tell(save::News::ExportFailed, 0, destination.string());
    }
}

void ImportSaveGameFromAndroidDownloadFolder()
{
    const std::filesystem::path source = GetAndroidDownloadFolder() / saveFile.path().filename();
    if (!storage::exists(source)) {
        Debug_Log::Out(4, Debug_Log::ORANGE, "{}: no save game found for import at = {}", importing, source.string());
        return;
    }

    // The old career's backup is left as it is in this run, and the next start would back the import up over it: it
    // waits where it is, to be imported in a run whose start could move that backup apart or read it. A start that
    // still cannot, as where the download folder lies on another storage, refuses it again.
    if (save::isCareerBackupLeftAlone()) {
        Debug_Log::Out(4, Debug_Log::RED, "{}: save game not imported, nothing is kept in this run = {}", importing,
                       source.string());
        save::tell(save::News::ImportFailed, 0, source.string());
        save::tellAgain(save::News::CareerBackupNotKept, 0, saveFile.backupPath().string());
        return;
    }
    try {
        replaceCareerBy(source);
    } catch (const std::runtime_error& error) {
        Debug_Log::Out(4, Debug_Log::RED, "{}: save game not imported, error = {}", importing, error.what());
        save::tell(save::News::ImportFailed, 0, source.string());
        return;
    }
    Debug_Log::Out(4, Debug_Log::GREEN, "{}: save game imported from download folder = {}", importing, source.string());
    save::noteWritten(save::News::ImportFailed);
    Soccer::Restart(fmt::format("{}: save game imported - RESTARTING", importing), true);
}

}
