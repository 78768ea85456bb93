#pragma once

#include <string>
#include <vector>

// What the player must be told about their saves. The save code tells; the screens show each piece of news once, in
// the player's language, and the game carries on.
namespace save {

enum class News {
    CareerFromBackup,   ///< The career was damaged and came back from its backup, at `week`.
    CareerUnreadable,   ///< The saves cannot be read, at `where`; they are left as they are and no career is begun.
    CareerBegunAnew,    ///< The career could not be kept, and a new one has begun in its place.
    CareerFileStuck,    ///< The career's file at `where` cannot be replaced.
    SaveFailed,         ///< A save could not be written, to `where`: what was played since may be lost.
    JournalUnreadable,  ///< The last save's journal at `where` cannot be read: it and the saves stay, and none is made.
    SettingsFromBackup, ///< The settings were damaged and came back from their backup.
    SettingsBegunAnew,  ///< The settings could not be kept, and have begun anew.
    /// The settings' archive at `where` cannot be read, and is left as it is: the run plays with their backup, and
    /// what is changed in them is not kept.
    SettingsUnreadable,
    /// The same, with the default settings, as their backup holds none that load.
    SettingsUnreadableNoBackup,
    BackupFailed,      ///< A backup could not be written, to `where`: the saves stand, but damage to them could not be
                       ///< undone.
    CareerNotKept,     ///< The career's file at `where` cannot be read: it is left, and a new career is not kept.
    CareerBackupMoved, ///< The career's backup cannot be read, and is kept at `where`, apart from a new career.
    ExportFailed,      ///< The career could not be exported to `where`; the career itself stands as saved.
    ImportFailed,      ///< The career at `where` could not be imported; the career played stays as it was.
    /// The career's backup at `where` cannot be read, nor be kept apart: it is left, and a new career is not kept until
    /// the game starts again.
    CareerBackupNotKept,
};

struct Tidings {
    News news;
    int week = 0;
    std::string where;
};

/// Queues a piece of news for the screens, unless the same news has already been told in this run. A failure to save
/// or to back up is told again once such a write has worked since. Logs it.
void tell(News news, int week = 0, std::string where = {});
/// Queues it though it has been told in this run, as when the player asks again for what it forbids.
void tellAgain(News news, int week = 0, std::string where = {});
/// A write of the kind that `failure` tells of has reached the disk: the next such failure is news again.
void noteWritten(News failure);
/// What has been told and not yet taken, oldest first; taking it empties the queue.
std::vector<Tidings> takeNews();
/// Everything told in this run, oldest first, whether or not it has been taken.
const std::vector<Tidings>& toldThisRun();
/// Forgets what was told, as a new run of the game would.
void forgetNews();

}
