#include "shell/save/batch.h"

#include "engine/system/host.h"
#include "shell/debug_log.h"
#include "shell/save/archive.h"
#include "shell/save/backups.h"
#include "shell/save/news.h"

#include <exception>
#include <map>
#include <utility>
#include <vector>

namespace save {
namespace {

/// How many batches are open. Only this counts the nesting: the outermost batch alone holds the files and the
/// career archive, and releases them.
int depth = 0;
/// A batch inside another ended in an exception, or a save inside failed: what the step saved is no longer whole.
bool isSpoilt = false;
/// Of which the player has not yet heard: not the career archive's withheld refusal alone.
bool isSpoilNews = false;
struct Waiting {
    std::function<void()> write;
    /// The file of the step's own record that it goes with.
    std::filesystem::path goesWith;
    /// A batch that it was due in wrote nothing: the step lives on in memory only, and the write waits for the next
    /// batch that saves that record again.
    bool isOwed = false;
};
/// The writes that wait for a batch, by the file that each writes.
std::map<std::filesystem::path, Waiting> waiting;
/// Those of them that the outermost batch has run.
std::vector<std::filesystem::path> ran;
/// The plain files that the outermost batch holds, each with the write that saves it again as the step left it.
std::map<std::filesystem::path, std::function<void()>> heldPlainFiles;
/// A step whole in memory wrote nothing: it goes out with the next batch that can be written, whatever that batch
/// saves itself, and until then every save of the career is made in a batch, to take it.
bool isStepLost_ = false;
/// The career archive no longer holds such a step's entries, dropped with a batch spoilt before the archive was made:
/// it is made anew from the records in memory, which hold the whole step.
bool isCareerBehind_ = false;
/// The plain files of such a step, each with the write that saves it again as the step left it.
std::map<std::filesystem::path, std::function<void()>> lostPlainFiles;

/// The step of this batch, which wrote nothing, is lost: it waits for the next batch, with any step lost before it.
/// Dropped before its career archive was made, the career archive holds none of it.
void loseStep(bool isDropped)
{
    isStepLost_ = true;
    isCareerBehind_ = isCareerBehind_ || isDropped;
    for (auto& [file, write] : heldPlainFiles)
        lostPlainFiles.insert_or_assign(file, std::move(write));
    heldPlainFiles.clear();
}

/// Once a batch has put it on the disk, or when nothing of it may ever be: a start reads the records again.
void forgetLostStep()
{
    isStepLost_ = false;
    isCareerBehind_ = false;
    lostPlainFiles.clear();
}

/// Each batch takes a lost step with it: the career, made anew from memory when its archive holds none of the step,
/// the settings that their archive still holds, and the plain files saved again. A batch that writes nothing once more
/// leaves the step lost.
void writeLostStep()
{
    using Game_GlobalVar::saveFile;
    using Game_GlobalVar::saveSettingsFile;
    if (!isStepLost_)
        return;
    if (isCareerBehind_)
        saveFile.rebuild();
    if (saveSettingsFile.holdsEntries())
        saveSettingsFile.flush();
    // Each write takes its file off the list, into this batch's; one that the batch fails to write stays lost.
    const auto lost = lostPlainFiles;
    for (const auto& [file, write] : lost)
        write();
}

/// Each that waits for a record of a step that this batch has not kept, or is dropped with the step when it goes
/// with none.
void oweWaiting()
{
    std::erase_if(waiting, [](const auto& each) { return each.second.goesWith.empty(); });
    for (auto& [file, each] : waiting)
        each.isOwed = true;
}

void logFailure(std::string_view error)
{
    Debug_Log::Out(4, Debug_Log::ORANGE, "Save.Batch: error = {}", error);
}

/// The plain files that were held stay listed: should the step be lost, they are saved again with it.
void discardHeld()
{
    Game_GlobalVar::saveFile.discard();
    storage::discardWrites();
}

}

Batch::Batch() : exceptionsAtStart_(std::uncaught_exceptions())
{
    if (depth++ > 0)
        return;
    storage::holdWrites();
    Game_GlobalVar::saveFile.hold();
}

Batch::~Batch()
{
    using Game_GlobalVar::saveFile;
    const bool hasFailed = std::uncaught_exceptions() > exceptionsAtStart_;
    if (depth > 1) {
        --depth;
        if (hasFailed) {
            isSpoilt = true;
            isSpoilNews = true;
            discardHeld();
        }
        return;
    }

    ran.clear();
    if (!hasFailed && !isSpoilt) {
        try {
            // Before the waiting writes: the cabinet of a lost step goes with its achievements, saved again here.
            writeLostStep();
            for (const auto& [file, each] : waiting) {
                // A write owed by a step that was not kept goes only with that step's record, saved anew.
                if (each.isOwed && storage::isOnDisk(each.goesWith))
                    continue;
                ran.push_back(file);
                each.write();
            }
        } catch (const std::exception& error) {
            logFailure(error.what());
            isSpoilt = true;
            isSpoilNews = true;
        } catch (...) {
            logFailure("an unknown exception");
            isSpoilt = true;
            isSpoilNews = true;
        }
    }
    // Spoilt before the career archive is made, none of the step is kept: what it held is dropped, the archive's too.
    const bool isDropped = hasFailed || isSpoilt;
    if (isDropped)
        discardHeld();
    // The career archive is made here, and may yet spoil the batch.
    saveFile.release();
    depth = 0;
    const bool wasSpoilt = std::exchange(isSpoilt, false);
    const bool wasSpoilNews = std::exchange(isSpoilNews, false);
    if (wasSpoilt)
        storage::discardWrites();
    const bool isKept = !hasFailed && !wasSpoilt;
    if (!isKept)
        oweWaiting();
    // A step that wrote nothing lives on whole in memory, and goes out with the next batch: its plain files are saved
    // again, and its career too, which the archive still holds when only its making failed, and is made anew from
    // memory when the step was dropped before. One that withholds every save of this run writes none, and they go
    // alone.
    if (!isKept && !saveFile.isWithholdingSaves())
        loseStep(isDropped);
    else if (!isKept)
        forgetLostStep();
    heldPlainFiles.clear();

    try {
        storage::releaseWrites(journal());
        // Entries that could not be made stay held, and go out with the next write.
        if (isKept) {
            saveFile.settle();
            Game_GlobalVar::saveSettingsFile.settle();
            for (const std::filesystem::path& file : ran)
                waiting.erase(file);
            // A lost step went out with this one; should the release fail, it stays lost beside what the release
            // carries.
            forgetLostStep();
        }
        if (!wasSpoilt) {
            noteWritten(News::SaveFailed);
            backUpWhatWasOwed();
        }
    } catch (const storage::Error& error) {
        logFailure(error.what());
        tell(News::SaveFailed, 0, (error.file().empty() ? journal() : error.file()).string());
    } catch (const std::exception& error) {
        logFailure(error.what());
    }

    if (wasSpoilt && !hasFailed) {
        logFailure("a part of the step failed, so none of it is saved");
        if (wasSpoilNews)
            tell(News::SaveFailed, 0, host::dataFolder().string());
    }
}

void spoilBatch(bool isNews)
{
    if (depth == 0)
        return;
    isSpoilt = true;
    isSpoilNews = isSpoilNews || isNews;
}

void writeWithNextBatch(const std::filesystem::path& file, std::function<void()> write, std::filesystem::path goesWith)
{
    Waiting& each = waiting[file];
    each.write = std::move(write);
    each.goesWith = std::move(goesWith);
}

void writeAgainIfStepIsLost(const std::filesystem::path& file, std::function<void()> write)
{
    lostPlainFiles.erase(file);
    if (depth > 0)
        heldPlainFiles.insert_or_assign(file, std::move(write));
}

void dropOwedWrites()
{
    std::erase_if(waiting, [](const auto& each) { return each.second.isOwed; });
    forgetLostStep();
}

bool isWaitingForBatch()
{
    return !waiting.empty();
}

bool isStepLost()
{
    return isStepLost_;
}

bool isWaitingForBatch(const std::filesystem::path& file)
{
    return waiting.contains(file);
}

}
