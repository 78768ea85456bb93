#include "engine/storage/files.h"
#include "engine/system/host.h"
#include "support/disk_files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

fs::path normalFolder(const fs::path& folder)
{
    const fs::path normal = folder.lexically_normal();
    return normal.has_filename() ? normal : normal.parent_path();
}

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

TEST(RefusedCalls, AFileThatWaitsStaysListedWhenALoneWriteTakesAFailedBatchWithIt)
{
    const fs::path folder = host::dataFolder();
    const fs::path journal = folder / "SAVES.journal";
    const fs::path career = folder / "SAVE_GAME.sav";
    const fs::path settings = folder / "Keep" / "SAVE_SETTINGS.sav";
    const fs::path keep = folder / "Keep" / "ACHIEVEMENTS.xml";
    for (const fs::path& file : {career, settings, keep})
        storage::write(file, "week 1");
    const auto writeWeek = [&](std::string_view week, const fs::path& other) {
        storage::holdWrites();
        storage::write(career, week);
        storage::write(other, week);
        EXPECT_THROW(storage::releaseWrites(journal), storage::Error);
    };
    // Week 2's trophies cannot be put in place, and wait aside; week 3 fails before its journal, and is carried.
    const auto keepStuck = [&](storage::Call call, const fs::path& file) {
        return call == storage::Call::Rename && file == keep ? EIO : 0;
    };
    storage::refuseCalls(keepStuck);
    writeWeek("week 2", keep);
    storage::refuseCalls([&](storage::Call call, const fs::path& file) {
        return call == storage::Call::Sync && file == fs::path(settings).concat(".tmp") ? ENOSPC
                                                                                        : keepStuck(call, file);
    });
    writeWeek("week 3", settings);
    storage::refuseCalls(keepStuck);
    // A choice of settings alone takes week 3 with it.
    storage::write(settings, "week 3, and a choice");
    storage::refuseCalls({});
    EXPECT_EQ(onDisk(career), "week 3");

    ASSERT_TRUE(storage::finishWrites(journal, {folder, folder / "Keep"}));
    EXPECT_EQ(onDisk(keep), "week 2");
    EXPECT_EQ(onDisk(settings), "week 3, and a choice");
    EXPECT_FALSE(fs::exists(journal));
}

/// A journal put in place whose folder then cannot be synced: the batch fails, and no list is left naming asides that
/// are gone. Where the list itself cannot be taken back, or its going cannot be made to last, its asides stay whole:
/// for the start to put in place, or to take for strays once the list is gone for good.
TEST(RefusedCalls, AJournalThatCannotBeSyncedGoesBeforeItsAsides)
{
    const fs::path folder = host::dataFolder();
    const fs::path journal = folder / "SAVES.journal";
    const fs::path career = folder / "SAVE_GAME.sav";
    const fs::path settings = folder / "Keep" / "SAVE_SETTINGS.sav";
    enum class Disk { Removes, KeepsTheJournal, StaysFull };
    for (const Disk disk : {Disk::Removes, Disk::KeepsTheJournal, Disk::StaysFull}) {
        SCOPED_TRACE(disk == Disk::Removes           ? "the journal can be removed"
                     : disk == Disk::KeepsTheJournal ? "the journal cannot be removed"
                                                     : "no sync after the first can be made");
        const bool isJournalStuck = disk == Disk::KeepsTheJournal;
        storage::write(career, "old");
        storage::write(settings, "old");
        std::vector<std::string> steps;
        int syncs = 0;
        storage::refuseCalls([&](storage::Call call, const fs::path& file) {
            if (call == storage::Call::Remove) {
                steps.push_back("remove " + file.filename().string());
                return file == journal && isJournalStuck ? EIO : 0;
            }
            // The first sync of the data folder makes the asides' names last; the second would do so for the journal.
            if (call != storage::Call::Sync || normalFolder(file) != normalFolder(folder))
                return 0;
            steps.push_back("sync");
            ++syncs;
            return syncs == 2 || (disk == Disk::StaysFull && syncs > 2) ? EIO : 0;
        });
        storage::holdWrites();
        storage::write(career, "new");
        storage::write(settings, "new");
        EXPECT_THROW(storage::releaseWrites(journal), storage::Error);
        storage::refuseCalls({});
        EXPECT_EQ(onDisk(career), "old");
        EXPECT_EQ(fs::exists(journal), isJournalStuck);
        for (const fs::path& file : {career, settings})
            EXPECT_EQ(fs::exists(fs::path(file).concat(".tmp")), disk != Disk::Removes) << file;
        if (isJournalStuck) {
            ASSERT_TRUE(storage::finishWrites(journal, {folder, folder / "Keep"}));
        } else {
            const std::vector<std::string> withdrawal =
                disk == Disk::Removes
                    ? std::vector<std::string>{"remove SAVES.journal", "sync", "remove SAVE_GAME.sav.tmp",
                                               "remove SAVE_SETTINGS.sav.tmp"}
                    : std::vector<std::string>{"sync", "remove SAVES.journal", "sync"};
            ASSERT_GE(steps.size(), withdrawal.size());
            EXPECT_EQ(std::vector(steps.end() - static_cast<std::ptrdiff_t>(withdrawal.size()), steps.end()),
                      withdrawal)
                << "the journal goes first, and lastingly";
            storage::write(career, "new");
        }
        EXPECT_EQ(onDisk(career), "new");
        EXPECT_EQ(onDisk(settings), "new");
        EXPECT_FALSE(fs::exists(journal));
        for (const fs::path& file : {career, settings})
            EXPECT_FALSE(fs::exists(fs::path(file).concat(".tmp"))) << file;
    }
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
