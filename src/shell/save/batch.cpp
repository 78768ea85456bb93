#include "shell/save/batch.h"

#include "engine/system/host.h"
#include "shell/debug_log.h"
#include "shell/save/archive.h"
#include "shell/save/news.h"

#include <exception>
#include <utility>

namespace save {
namespace {

int depth = 0;
/// A batch inside another ended in an exception: what the step saved is no longer whole.
bool isSpoilt = false;

void logFailure(std::string_view error)
{
    Debug_Log::Out(4, Debug_Log::ORANGE, "Game_GlobalFunc.CompressFileWithPassword: error = {}", error);
}

}

Batch::Batch() : exceptionsAtStart_(std::uncaught_exceptions())
{
    ++depth;
    storage::holdWrites();
    Game_GlobalVar::saveFile.hold();
}

Batch::~Batch()
{
    using Game_GlobalVar::saveFile;
    const bool isOutermost = depth == 1;
    const bool hasFailed = std::uncaught_exceptions() > exceptionsAtStart_;
    isSpoilt = isSpoilt || (hasFailed && !isOutermost);
    if (hasFailed || isSpoilt) {
        saveFile.discard();
        storage::discardWrites();
    }
    // The career archive is made here, and may yet spoil the batch.
    saveFile.release();
    --depth;
    const bool wasSpoilt = isOutermost && std::exchange(isSpoilt, false);
    if (wasSpoilt)
        storage::discardWrites();

    try {
        storage::releaseWrites(journal());
        // Entries that could not be made stay held, and go out with the next write.
        if (!storage::isHoldingWrites() && !wasSpoilt) {
            saveFile.settle();
            Game_GlobalVar::saveSettingsFile.settle();
        }
    } catch (const storage::Error& error) {
        logFailure(error.what());
        tell(News::SaveFailed, 0, (error.file().empty() ? journal() : error.file()).string());
    } catch (const std::exception& error) {
        logFailure(error.what());
    }

    if (wasSpoilt && !hasFailed) {
        logFailure("a part of the step failed, so none of it is saved");
        tell(News::SaveFailed, 0, host::dataFolder().string());
    }
}

void spoilBatch()
{
    isSpoilt = isSpoilt || depth > 0;
}

}
