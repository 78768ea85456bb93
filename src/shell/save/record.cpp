#include "shell/save/record.h"

#include "engine/core/string_edits.h"
#include "engine/system/host.h"
#include "shell/debug_log.h"
#include "shell/save/archive.h"
#include "shell/save/backups.h"
#include "shell/save/batch.h"
#include "shell/save/file_care.h"
#include "shell/save/news.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace save {
namespace {

using Debug_Log::ORANGE;
using Debug_Log::RED;

/// Null for a plain file.
Archive* archiveOf(const Record& record)
{
    switch (record.home) {
    case Home::CareerArchive: return &Game_GlobalVar::saveFile;
    case Home::SettingsArchive: return &Game_GlobalVar::saveSettingsFile;
    default: return nullptr;
    }
}

void warn(const Record& record, std::string_view text, Debug_Log_Color color, int priority = 4,
          std::string_view operation = ".Load")
{
    const std::string line = fmt::format("{}{}: {}", record.owner, operation, text);
    if (record.alarm == Alarm::Pausing)
        Debug_Log::OutPause(line, 5);
    else
        Debug_Log::Out(line, priority, nullptr, color);
}

enum class Outcome { Loaded, Missing, Damaged };

/// An archive holds no backups of single entries: asked for one, it gives the entry itself.
Outcome attemptLoad(Record& record, bool fromBackup, const std::function<void(std::string_view)>& parse)
{
    const std::filesystem::path path = fromBackup ? record.path_backup() : record.path();
    Debug_Log::Out(3, "{}.Load: path = {}", record.owner, path.string());
    record.usingBackup = fromBackup;

    try {
        const Archive* archive = archiveOf(record);
        const bool isPresent = record.home == Home::SettingsArchive ||
                               (archive ? archive->contains(path.filename()) : storage::exists(path));
        if (!isPresent)
            return Outcome::Missing;
        if (fromBackup && record.home == Home::SettingsArchive)
            parse(archive->open(path).extract(record.saveFile()));
        else
            parse(archive ? archive->read(record.saveFile()) : storage::read(path));
        return Outcome::Loaded;
    } catch (const std::exception& error) {
        warn(record, fmt::format("warning could not be loaded! = {}", error.what()), ORANGE);
        return Outcome::Damaged;
    }
}

/// A file that does not load, as the last load found or as it is now, must not replace the backup; nor may a failed
/// step's content, written alone, while the file on the disk is older.
void backUpPlainFile(const Record& record, const std::function<void(std::string_view)>& load)
{
    const bool isAheadOfDisk = !storage::isHoldingWrites() && !storage::isOnDisk(record.path());
    if (record.usingBackup || isAheadOfDisk || !storage::exists(record.path()))
        return;
    const std::string previous = storage::read(record.path());
    if (previous.empty())
        return;
    try {
        load(previous);
    } catch (const std::exception& error) {
        Debug_Log::Out(4, ORANGE, "{}.Save: warning file could not be loaded, backup kept! = {}", record.owner,
                       error.what());
        return;
    }
    storage::write(record.path_backup(), previous);
}

/// The career archive is backed up whole, so this is only worth a line in a detailed log.
void noteReplacedEntry(const Record& record)
{
    if (Debug_Log::wants(2) && Game_GlobalVar::saveFile.sizeOf(record.saveFile()) > 0)
        Debug_Log::Out(2, "Game_GlobalFunc.Copy: - no longer making compressed backups for .old files");
}

/// Whether it was done.
template <class Action>
bool loggingFailure(const Record& record, Action action)
{
    try {
        action();
        return true;
    } catch (const storage::Error& error) {
        Debug_Log::Out(4, RED, "{}.Save: error = {}", record.owner, error.what());
        return false;
    }
}

}

void require(bool isSound, std::string_view what)
{
    if (!isSound)
        throw Refused(std::string(what));
}

std::string Record::saveFile() const
{
    return fmt::format("{}.xml", stem);
}

bool Record::isEntry(std::string_view name) const
{
    // Asked of every entry that every record written is judged beside: the name is not made to be compared.
    constexpr std::string_view extension = ".xml";
    return name.size() == stem.size() + extension.size() &&
           equalsIgnoringAsciiCase(name.substr(0, stem.size()), stem) &&
           equalsIgnoringAsciiCase(name.substr(stem.size()), extension);
}

std::string Record::saveFile_backup() const
{
    return fmt::format("{}.old", stem);
}

std::filesystem::path Record::path() const
{
    return home == Home::SettingsArchive ? archiveOf(*this)->path() : path_backup().replace_filename(saveFile());
}

std::filesystem::path Record::path_backup() const
{
    return (home == Home::CareerArchive ? host::dataFolder() : keepFolder()) / saveFile_backup();
}

bool Record::hasFile() const
{
    return storage::exists(path()) || storage::exists(path_backup());
}

void Record::restoreBackupIfUsed()
{
    if (home != Home::KeepFolder || !usingBackup || corruptBackup)
        return;

    loggingFailure(*this, [this] {
        storage::copy(path_backup(), path());
        usingBackup = false;
    });
}

void Record::writeText(std::string text, std::string_view reason, const std::function<void(std::string_view)>& load,
                       const std::function<void()>& checkValue)
{
    Debug_Log::Out(3, "{}.Save: path = {}{}{}", owner, path().string(), reason.empty() ? "" : ", reason = ", reason);
    if (Archive* archive = archiveOf(*this)) {
        // While a step that wrote nothing is lost, the career's next write takes the whole of that step.
        std::optional<Batch> withLostStep;
        if (home == Home::CareerArchive && !storage::isHoldingWrites() && isStepLost() && !archive->isRemaking())
            withLostStep.emplace();
        const std::string entry = saveFile();
        if (home == Home::CareerArchive)
            loggingFailure(*this, [this] { noteReplacedEntry(*this); });
        // Judged here, so that a fault in writing a record is found before the archive is judged sound and backed up.
        // The value in memory is what its text reads back as, so holding it to the load's check costs no parse, and
        // the archive's check of the entry need not parse it either. An entry that fails is still written: what it
        // replaces is older, and the archive's check will refuse it again.
        try {
            if (checkValue) {
                checkValue();
                archive->noteLoadable(entry, text);
            } else {
                archive->checkEntry(entry, text);
            }
        } catch (const std::exception& error) {
            Debug_Log::Out(5, RED, "{}.Save: error the record written does not load! = {}", owner, error.what());
        }
        archive->write(entry, std::move(text));
        return;
    }

    // Outside a batch a plain file is written at once, and a failure is the player's news here; in one, the batch
    // tells. One that a step that could not be saved still carries goes out in a batch, with the rest of that step and
    // with its backup of the content before it; so does any while a file of such a step waits for a batch, or it would
    // wait on, and be lost at the quit, and any while such a step is lost, which would otherwise reach the disk in
    // part.
    std::optional<Batch> withCarriedStep;
    if (!storage::isHoldingWrites() && (!storage::isOnDisk(path()) || isWaitingForBatch() || isStepLost()))
        withCarriedStep.emplace();
    // Should the step's batch write nothing, this goes out again with the next, with the rest of the step.
    writeAgainIfStepIsLost(path(), [this, text, load] { writeText(text, {}, load); });
    if (!loggingFailure(*this, [&] { backUpPlainFile(*this, load); }))
        tell(News::BackupFailed, 0, path_backup().string());
    if (!loggingFailure(*this, [&] {
            storage::write(path(), text);
            usingBackup = false;
        }))
        return tell(News::SaveFailed, 0, path().string());
    if (!storage::isHoldingWrites()) {
        noteWritten(News::SaveFailed);
        backUpWhatWasOwed();
    }
}

void Record::readText(const std::function<void(std::string_view)>& parse)
{
    // Settings that the start has had to leave as they are live on in their backup for this run.
    const bool isBackupTheSettings = home == Home::SettingsArchive && areSettingsLeftAlone();
    const Outcome first = attemptLoad(*this, isBackupTheSettings, parse);
    if (first == Outcome::Loaded || home == Home::SettingsArchive)
        return;

    if (first == Outcome::Missing)
        warn(*this, "file missing, trying backup = " + path_backup().string(), ORANGE);
    else
        warn(*this, "file corrupted, restoring from backup = " + path_backup().string(),
             alarm == Alarm::RedRetry ? RED : ORANGE);

    const Outcome second = attemptLoad(*this, true, parse);
    if (second == Outcome::Loaded)
        return;

    corruptBackup = true;
    const int priority = alarm == Alarm::GraveBackup ? 5 : 4;
    if (second == Outcome::Missing)
        warn(*this, "backup is missing!", RED, priority);
    else
        warn(*this, "backup is corrupted!", RED, priority, isCorruptionTerse ? "" : ".Load");
}

}
