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

/// A career in the save folder and analytics in Keep, each at week 1, whose week 2 could not put the analytics in
/// place: a folder holds its place, and its week 2 waits aside.
class Waiting : public testing::Test {
protected:
    void SetUp() override { beginAtWeekTwo(); }

    void TearDown() override { storage::watchChanges({}); }

    void beginAtWeekTwo() const
    {
        plant(career, "1");
        fs::remove_all(analytics);
        plant(analytics / "inside", "");
        EXPECT_THROW(writeWeek("2"), storage::Error);
        EXPECT_EQ(storage::read(analytics), "2");
    }

    void writeWeek(std::string_view week) const
    {
        storage::holdWrites();
        storage::write(career, week);
        storage::write(analytics, week);
        storage::releaseWrites(journal);
    }

    /// Writes the next week in a child process that kills itself just before its `count`-th change to the disk;
    /// whether it was killed.
    bool isKilledWritingWeek(int count, std::string_view week) const
    {
        return isKilledAtChange(count, [&] {
            try {
                writeWeek(week);
            } catch (const storage::Error&) {
            }
        });
    }

    const fs::path folder = host::dataFolder();
    const fs::path keep = folder / "Keep";
    const fs::path career = folder / "SAVE_GAME.sav";
    const fs::path analytics = keep / "ANALYTICS.xml";
    const fs::path journal = folder / "SAVES.journal";
};

TEST_F(Waiting, TheNextWeekKilledAtAnyChangeWhileTheFileStillWaitsLeavesOneWholeWeek)
{
    bool isKilled = true;
    for (int count = 1; isKilled; ++count) {
        SCOPED_TRACE(count);
        ASSERT_LT(count, 40) << "the week never ends";
        if (count > 1)
            beginAtWeekTwo();
        isKilled = isKilledWritingWeek(count, "3");
        // The trouble passes, and the game starts again.
        fs::remove_all(analytics);
        storage::finishWrites(journal, {folder, keep});
        EXPECT_EQ(onDisk(career), onDisk(analytics));
        EXPECT_NE(onDisk(career), "1");
    }
}

TEST_F(Waiting, TheNextWeekThatCannotBeWrittenAsideLeavesTheWaitingWeekWhole)
{
    // The career cannot even be written aside now, as on a disk that has filled up.
    fs::create_directories(career.string() + ".tmp");
    EXPECT_THROW(writeWeek("3"), storage::Error);
    fs::remove_all(career.string() + ".tmp");

    fs::remove_all(analytics);
    storage::finishWrites(journal, {folder, keep});
    EXPECT_EQ(onDisk(career), "2");
    EXPECT_EQ(onDisk(analytics), "2");
}

TEST_F(Waiting, OnceTheFileIsFreeTheNextWeekPutsBothInPlace)
{
    fs::remove_all(analytics);
    writeWeek("3");
    EXPECT_EQ(onDisk(career), "3");
    EXPECT_EQ(onDisk(analytics), "3");
    EXPECT_FALSE(fs::exists(journal));
}

TEST_F(Waiting, AnotherFileWrittenAloneMeanwhileIsWrittenAndSaidToBe)
{
    // As the game service's profile, or an error report, which would otherwise be thought lost and be kept again.
    const fs::path profile = folder / "profile.xml";
    storage::write(profile, "unlocked");
    EXPECT_EQ(onDisk(profile), "unlocked");
    EXPECT_EQ(storage::read(analytics), "2");

    fs::remove_all(analytics);
    storage::finishWrites(journal, {folder, keep});
    EXPECT_EQ(onDisk(analytics), "2");
    EXPECT_EQ(onDisk(career), "2");
}

}
