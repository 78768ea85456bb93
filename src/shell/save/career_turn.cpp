// The turn to the career's backup when the start, or the game later, cannot go on with the career in the archive.

#include "shell/save/career_turn.h"

#include "shell/debug_log.h"
#include "shell/save/archive.h"
#include "shell/save/backups.h"
#include "shell/save/file_care.h"
#include "shell/save/news.h"
#include "shell/save/opening.h"
#include "shell/save/record.h"
#include "shell/save/save_data.h"

using Game_GlobalVar::saveFile;

namespace {

bool holdsCareerOfThisGame(const std::filesystem::path& file)
{
    try {
        return xml::fromText<Save_Data>(saveFile.open(file).extract(save::career.saveFile())).matchesGame();
    } catch (const std::exception&) {
        return false;
    }
}

/// Whether the start can play it: a lesser record that does not load is made anew.
bool isPlayable(const std::filesystem::path& file)
{
    const save::Soundness found = save::inspectCareer(file);
    return found == save::Soundness::Sound || found == save::Soundness::Playable;
}

bool begunAnew()
{
    save::tell(save::News::CareerBegunAnew);
    return false;
}

}

bool save::turnToCareerBackup(std::string_view operation, std::string_view trouble, std::string_view reason)
{
    takeCareerOffTrial();
    noteCareerRefused(saveFile.path());
    // What cannot be replaced has been told already, and is left as it is. A backup played in its place has been
    // refused now: it stays, but no longer holds a career that this run can play.
    if (isCareerStuck()) {
        if (!isBackupPlayedInPlace())
            return false;
        refuseBackupPlayedInPlace();
        return begunAnew();
    }

    const std::filesystem::path backupFile = saveFile.backupPath();
    std::string backup;
    switch (accessTo(backupFile, &backup)) {
    case Access::Unreadable: tell(News::CareerUnreadable, 0, backupFile.string()); return false;
    case Access::Readable: break;
    default: return begunAnew();
    }
    // A backup that is an archive refused in this run, as after a restore or a turn already taken, has nothing more to
    // give.
    if (isRefused(backup) || !isPlayable(backupFile) || !holdsCareerOfThisGame(backupFile))
        return begunAnew();

    const int week = weekOfCareerIn(backupFile);
    const bool isInPlace = putBackupInPlace(saveFile.path(), backupFile, trouble, operation);
    // Where the file cannot be replaced, the start that follows plays the backup from where it is, and keeps it whole.
    if (!isInPlace) {
        markCareerStuck(saveFile.path());
        oweBackupInPlace();
    }
    // Only now: otherwise the caller gives the reason, as it abandons the career.
    if (!reason.empty())
        Debug_Log::Out(reason, 4, nullptr, Debug_Log::RED);
    if (isInPlace)
        tell(News::CareerFromBackup, week);
    return true;
}
