#include "shell/save/batch.h"

#include "engine/system/host.h"
#include "shell/debug_log.h"
#include "shell/save/archive.h"
#include "shell/save/backups.h"
#include "shell/save/news.h"

#include <exception>
#include <map>
#include <utility>

namespace save {
namespace {

/// How many batches are open. Only this counts the nesting: the outermost batch alone holds the files and the
/// career archive, and releases them.
int depth = 0;
/// A batch inside another ended in an exception, or a save inside failed: what the step saved is no longer whole.
bool isSpoilt = false;
/// Of which the player has not yet heard: not the career archive's withheld refusal alone.
bool isSpoilNews = false;
/// The writes that wait for a batch, by the file that each writes.
std::map<std::filesystem::path, std::function<void()>> waiting;

void logFailure(std::string_view error)
{
    Debug_Log::Out(4, Debug_Log::ORANGE, "Save.Batch: error = {}", error);
}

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

    if (!hasFailed && !isSpoilt) {
        try {
            for (const auto& [file, write] : waiting)
                write();
        } catch (const std::exception& error) {
            logFailure(error.what());
            isSpoilt = true;
            isSpoilNews = true;
        }
    }
    if (hasFailed || isSpoilt)
        discardHeld();
    // The career archive is made here, and may yet spoil the batch.
    saveFile.release();
    depth = 0;
    const bool wasSpoilt = std::exchange(isSpoilt, false);
    const bool wasSpoilNews = std::exchange(isSpoilNews, false);
    if (wasSpoilt)
        storage::discardWrites();

    try {
        storage::releaseWrites(journal());
        // Entries that could not be made stay held, and go out with the next write.
        if (!wasSpoilt) {
            saveFile.settle();
            Game_GlobalVar::saveSettingsFile.settle();
            waiting.clear();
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

void writeWithNextBatch(const std::filesystem::path& file, std::function<void()> write)
{
    waiting.insert_or_assign(file, std::move(write));
}

bool isWaitingForBatch()
{
    return !waiting.empty();
}

}
