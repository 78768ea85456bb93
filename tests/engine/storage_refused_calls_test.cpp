#include "engine/storage/files.h"
#include "engine/system/host.h"
#include "support/disk_files.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

namespace fs = std::filesystem;

/// Each kind of call that a disk can refuse, refused once in a batch of two files: the batch fails, tells the error
/// the disk gave, and both files keep their last content.
TEST(RefusedCalls, FailABatchWithTheDisksErrorAndLeaveTheFilesAsTheyWere)
{
    const fs::path folder = host::dataFolder();
    const fs::path career = folder / "SAVE_GAME.sav";
    const fs::path settings = folder / "Keep" / "SAVE_SETTINGS.sav";
    for (const storage::Call refused :
         {storage::Call::Open, storage::Call::Write, storage::Call::Sync, storage::Call::Rename}) {
        SCOPED_TRACE(static_cast<int>(refused));
        storage::write(career, "old");
        storage::write(settings, "old");
        int calls = 0;
        storage::refuseCalls(
            [&](storage::Call call, const fs::path&) { return call == refused && ++calls == 1 ? ENOSPC : 0; });
        storage::holdWrites();
        storage::write(career, "new");
        storage::write(settings, "new");
        EXPECT_THROW(
            {
                try {
                    storage::releaseWrites(folder / "SAVES.journal");
                } catch (const storage::Error& error) {
                    EXPECT_NE(std::string(error.what()).find("No space left on device"), std::string::npos)
                        << error.what();
                    throw;
                }
            },
            storage::Error);
        storage::refuseCalls({});
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(onDisk(career), "old");
        EXPECT_EQ(onDisk(settings), "old");
    }
}

TEST(RefusedCalls, ABatchThatFailedGoesOutWholeWithTheNextWriteOfOneOfItsFiles)
{
    const fs::path folder = host::dataFolder();
    const fs::path career = folder / "SAVE_GAME.sav";
    const fs::path keep = folder / "Keep" / "ACHIEVEMENTS.xml";
    const fs::path other = folder / "Keep" / "GAME_SERVICE.xml";
    storage::write(career, "week 1");
    storage::write(keep, "week 1");
    storage::refuseCalls([&](storage::Call call, const fs::path& file) {
        return call == storage::Call::Rename && file == folder / "SAVES.journal" ? EIO : 0;
    });
    storage::holdWrites();
    storage::write(career, "week 2");
    storage::write(keep, "week 2");
    EXPECT_THROW(storage::releaseWrites(folder / "SAVES.journal"), storage::Error);
    // The game goes on with what it holds: a file of another step is not held back by the one that failed.
    storage::write(other, "trophies");
    EXPECT_EQ(storage::read(keep), "week 2");
    EXPECT_EQ(onDisk(keep), "week 1");
    EXPECT_THROW(storage::write(career, "week 2, and a choice"), storage::Error);
    storage::refuseCalls({});
    EXPECT_EQ(onDisk(career), "week 1");

    storage::write(career, "week 2, and a choice");
    EXPECT_EQ(onDisk(career), "week 2, and a choice");
    EXPECT_EQ(onDisk(keep), "week 2");
    EXPECT_EQ(onDisk(other), "trophies");
    EXPECT_FALSE(fs::exists(folder / "SAVES.journal"));
}

TEST(RefusedCalls, ARefusedRemovalKeepsTheFile)
{
    const fs::path file = host::dataFolder() / "SAVE_GAME.old";
    storage::write(file, "backup");
    storage::refuseCalls([](storage::Call call, const fs::path&) { return call == storage::Call::Remove ? EIO : 0; });
    std::error_code error;
    EXPECT_FALSE(storage::remove(file, error));
    storage::refuseCalls({});
    EXPECT_EQ(error.value(), EIO);
    EXPECT_EQ(onDisk(file), "backup");
}

}
