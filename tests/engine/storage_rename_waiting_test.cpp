#include "engine/storage/files.h"
#include "engine/system/host.h"
#include "support/disk_files.h"
#include "support/kill_at_change.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

/// A career at week 1 whose week 2 could not put it in place, as a folder held its place: week 2 waits aside. Beside
/// it, the file that a turn to the backup renames over it.
class RenameOntoWaiting : public testing::Test {
protected:
    void SetUp() override
    {
        fs::remove_all(folder);
        plant(career / "inside", "");
        plant(backup, "backup");
        storage::holdWrites();
        storage::write(career, "2");
        storage::write(folder / "SAVE_SETTINGS.sav", "2");
        EXPECT_THROW(storage::releaseWrites(journal), storage::Error);
        ASSERT_EQ(storage::read(career), "2");
    }

    void TearDown() override { storage::watchChanges({}); }

    const fs::path folder = host::dataFolder();
    const fs::path career = folder / "SAVE_GAME.sav";
    const fs::path backup = folder / "SAVE_GAME.old";
    const fs::path journal = folder / "SAVES.journal";
};

TEST_F(RenameOntoWaiting, ThatFailsKeepsTheWaitingWeek)
{
    std::error_code error;
    EXPECT_FALSE(storage::rename(backup, career, error));
    EXPECT_TRUE(error);
    EXPECT_EQ(storage::read(career), "2");
    EXPECT_EQ(onDisk(backup), "backup");

    // The trouble passes, and the game starts again.
    fs::remove_all(career);
    storage::finishWrites(journal, {folder});
    EXPECT_EQ(onDisk(career), "2");
}

TEST_F(RenameOntoWaiting, KilledAtAnyChangeNeverHasTheStartPutTheWaitingWeekBackOverIt)
{
    // The folder has gone, so the rename can be done.
    fs::remove_all(career);
    bool isKilled = true;
    for (int count = 1; isKilled; ++count) {
        SCOPED_TRACE(count);
        ASSERT_LT(count, 10) << "the rename never ends";
        if (count > 1) {
            SetUp();
            fs::remove_all(career);
        }
        const int status = statusOfStepKilledAtChange(count, [&] {
            std::error_code error;
            storage::rename(backup, career, error);
            if (error)
                std::quick_exit(EXIT_FAILURE);
        });
        isKilled = WIFSIGNALED(status);
        EXPECT_TRUE(isKilled || WEXITSTATUS(status) == EXIT_SUCCESS);

        storage::finishWrites(journal, {folder});
        // Either the backup has taken the career's place, or it is still there to be turned to.
        if (fs::exists(backup))
            EXPECT_EQ(onDisk(backup), "backup");
        else
            EXPECT_EQ(onDisk(career), "backup");
        EXPECT_FALSE(fs::exists(career.string() + ".tmp"));
    }
}

}
