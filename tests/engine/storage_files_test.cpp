/*
 * Checks that saves written to disk survive failures, leftovers and power cuts as a whole. A batch
 * holds its writes and then releases them through a journal: new contents go into files aside, the
 * journal lists them, and they are renamed into place. What could not be finished is completed by
 * finishWrites() at a start or by the next write. The tests cause trouble by putting folders where
 * files belong and by watching changes and syncs as they are made.
 */
#include "engine/storage/files.h"
#include "engine/system/host.h"
#include "support/disk_files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

/// A save folder with a keep folder inside, and the journal of their batches.
class Files : public testing::Test {
protected:
    // The watchers refer to locals of the test that set them, so they must be gone before another
    // test writes. This also runs after a failed assertion.
    void TearDown() override
    {
        storage::watchChanges({});
        storage::watchSyncs({});
    }

    /// A folder with a file inside in the file's place, which no rename can replace.
    static void obstruct(const fs::path& file)
    {
        fs::remove(file);
        plant(file / "inside");
    }

    void writeTogether(const std::vector<fs::path>& files, std::string_view content = "new") const
    {
        // Nothing is put in place until releaseWrites(), which throws if a file of the batch gets
        // stuck.
        storage::holdWrites();
        for (const fs::path& file : files)
            storage::write(file, content);
        storage::releaseWrites(journal);
    }

    // The paths below are built from this one, so it has to stay declared first.
    const fs::path folder = host::dataFolder();
    const fs::path keep = folder / "Keep";
    const fs::path career = folder / "SAVE_GAME.sav";
    const fs::path settings = keep / "SAVE_SETTINGS.sav";
    const fs::path analytics = keep / "ANALYTICS.xml";
    const fs::path journal = folder / "SAVES.journal";
};

TEST_F(Files, AFileThatCannotBePutInPlaceWaitsWithItsJournalForTheNextStartOrWrite)
{
    enum class Then { StartAfterTheTroublePassed, WriteAfterTheTroublePassed, StartWhileItLasts };
    for (const Then then :
         {Then::StartAfterTheTroublePassed, Then::WriteAfterTheTroublePassed, Then::StartWhileItLasts}) {
        SCOPED_TRACE(static_cast<int>(then));
        // Every round needs the settings and analytics of the round before out of the way.
        fs::remove_all(folder / "Keep");
        plant(career);
        obstruct(analytics);
        try {
            writeTogether({career, settings, analytics});
            ADD_FAILURE() << "the batch passed for whole";
        } catch (const storage::Error& error) {
            EXPECT_EQ(error.file(), analytics);
        }
        // The others are in place; the one that waits is seen with its new content.
        EXPECT_EQ(onDisk(career), "new");
        EXPECT_EQ(onDisk(settings), "new");
        // read() answers with the content that waits, although a folder still stands in the file's
        // place. onDisk() looks at the disk itself.
        EXPECT_EQ(storage::read(analytics), "new");
        EXPECT_TRUE(fs::exists(journal));

        if (then != Then::StartWhileItLasts)
            fs::remove_all(analytics);
        if (then == Then::WriteAfterTheTroublePassed) {
            // Writes a different file: any write has to finish what waits, not just one of the
            // same name.
            storage::write(career, "newer");
        } else {
            const auto unfinished = storage::finishWrites(journal, {folder, keep});
            ASSERT_TRUE(unfinished);
            // A start reports what it could not place: nothing once the folder is gone, one file
            // while it remains.
            EXPECT_EQ(unfinished->stuck.size(), then == Then::StartWhileItLasts ? 1u : 0u);
        }
        if (then == Then::StartWhileItLasts) {
            EXPECT_TRUE(fs::is_directory(analytics));
            // The new content still lies aside and the journal still lists it, so a later attempt
            // has all it needs.
            EXPECT_EQ(onDisk(analytics.string() + ".tmp"), "new");
            EXPECT_TRUE(fs::exists(journal));
            fs::remove_all(analytics);
            // With the folder gone, this write of another file puts the analytics in place too.
            storage::write(settings, "newer");
        }
        EXPECT_EQ(onDisk(analytics), "new");
        EXPECT_FALSE(fs::exists(analytics.string() + ".tmp"));
        EXPECT_FALSE(fs::exists(journal));
    }
}

TEST_F(Files, AFileThatWaitsAndIsThenRemovedOrReplacedNeverComesBack)
{
    // As a career that is ended, or restored from its backup, while its last week waits to be put in place.
    for (const bool isRemoved : {true, false}) {
        SCOPED_TRACE(isRemoved ? "removed" : "replaced");
        obstruct(career);
        // The settings get through, while the career stays aside and in the journal.
        EXPECT_THROW(writeTogether({career, settings}), storage::Error);
        // Clears the place behind the storage's back, so that nothing but the calls below keeps
        // the waiting career from being put there.
        fs::remove_all(career);
        plant(folder / "SAVE_GAME.old", "backup");

        std::error_code error;
        // Succeeds although no career is on the disk, because one is still waiting. The removal or
        // the rename has to cancel it.
        EXPECT_TRUE(isRemoved ? storage::remove(career, error)
                              : storage::rename(folder / "SAVE_GAME.old", career, error));
        EXPECT_EQ(storage::exists(career), !isRemoved);
        // Behaves like the next start, which must not bring back the "new" content that was given
        // up.
        storage::finishWrites(journal, {folder, keep});
        EXPECT_EQ(fs::exists(career) ? onDisk(career) : "none", isRemoved ? "none" : "backup");
    }
}

TEST_F(Files, EveryWriteClearsALeftoverJournalFirstOrWritesNothing)
{
    // A journal that an earlier run could not remove, over files that a kill left aside.
    for (const bool isBatch : {true, false}) {
        for (const bool isRemovable : {true, false}) {
            SCOPED_TRACE(fmt::format("batch {}, removable {}", isBatch, isRemovable));
            // The round before may have left a folder here, which a plain removal would not clear.
            fs::remove_all(journal);
            plant(journal, "SAVE_GAME.sav\n");
            plant(career);
            std::vector<std::string> changes;
            // The watcher is called before the change is made, which lets it spoil the removal
            // that is about to happen.
            storage::watchChanges([&](storage::Change change, const fs::path& file) {
                changes.push_back(file.filename().string());
                // Root removes what it pleases: a folder in its place makes the removal fail.
                if (change == storage::Change::Remove && file == journal && !isRemovable)
                    obstruct(journal);
            });

            const auto save = [&] { isBatch ? writeTogether({career, settings}) : storage::write(career, "new"); };
            if (isRemovable) {
                save();
                EXPECT_EQ(onDisk(career), "new");
                EXPECT_FALSE(fs::exists(journal));
            } else {
                EXPECT_THROW(save(), storage::Error);
                // The failed removal is the only change tried. Writing on beside a stale journal
                // could let a later start mix old and new files.
                EXPECT_THAT(changes, ElementsAre("SAVES.journal"));
                EXPECT_EQ(onDisk(career), "old");
            }
            // The list of changes ends with this round, so the watcher must not outlive it.
            storage::watchChanges({});
        }
    }
}

TEST_F(Files, ABatchIsListedAndPutInPlaceInAnOrderThatAPowerCutCannotTear)
{
    plant(career);
    std::vector<std::string> steps;
    storage::watchChanges([&](storage::Change change, const fs::path& file) {
        // The names stand in the order of the enum's values, and at() throws for a value beyond
        // them.
        static constexpr std::array names = {"write ", "rename ", "remove "};
        steps.push_back(names.at(static_cast<int>(change)) + file.lexically_relative(folder).string());
    });
    storage::watchSyncs(
        [&](const fs::path& synced) { steps.push_back("sync " + synced.lexically_relative(folder).string()); });
    // A cut before the journal's rename leaves the old files whole. After it, a start can finish
    // the batch from the asides. The journal goes last, once the renames in both folders are
    // synced, since without it nobody would finish them.
    writeTogether({career, settings});

    // A disk may keep one folder's changes through a power cut and lose another's: every folder that holds an aside
    // is synced before the journal that names it is in place.
    EXPECT_THAT(steps,
                ElementsAre("write SAVE_GAME.sav.tmp", "write Keep/SAVE_SETTINGS.sav.tmp", "sync .", "sync Keep",
                            "write SAVES.journal.tmp", "rename SAVES.journal", "sync .", "rename SAVE_GAME.sav",
                            "rename Keep/SAVE_SETTINGS.sav", "sync .", "sync Keep", "remove SAVES.journal", "sync ."));
}

TEST_F(Files, AStartRemovesTheSavesOwnAsidesThatNoJournalListsAndNothingElse)
{
    // A neighbour whose path begins with the same text as the folder's, to catch a comparison of
    // mere beginnings.
    const fs::path beside = folder.string() + "-beside";
    const std::vector<fs::path> stray = {career.string() + ".tmp", settings.string() + ".tmp",
                                         keep / "ANALYTICS.old.tmp", journal.string() + ".tmp"};
    // Each of these misses one condition: a name of the saves' kind, the ending of an aside, or a
    // place directly in one of the two folders.
    const std::vector<fs::path> others = {folder / "notes.txt.tmp", folder / "SAVE_GAME.sav",
                                          keep / "deeper" / "A.xml.tmp", beside / "SAVE_GAME.sav.tmp",
                                          folder / "ErrorReport_Logs" / "1.xml.tmp"};
    for (const fs::path& file : stray)
        plant(file);
    for (const fs::path& file : others)
        plant(file);
    // Named like an aside, but a folder with content, which has to stay.
    obstruct(folder / "FOLDER.sav.tmp");

    // Without a journal there is nothing to report, but the clearing still takes place.
    EXPECT_FALSE(storage::finishWrites(journal, {folder, keep}));
    for (const fs::path& file : stray)
        EXPECT_FALSE(fs::exists(file)) << file;
    for (const fs::path& file : others)
        EXPECT_TRUE(fs::exists(file)) << file;
    EXPECT_TRUE(fs::exists(folder / "FOLDER.sav.tmp" / "inside"));
    // It lies outside the data folder, so the test has to clear it away itself.
    fs::remove_all(beside);
}

}
