#include "career/leagues/league.h"
#include "engine/storage/files.h"
#include "engine/storage/xml.h"
#include "engine/storage/zip.h"
#include "engine/system/config.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "shell/save/analytics.h"
#include "shell/save/archive.h"
#include "shell/save/backups.h"
#include "shell/save/batch.h"
#include "shell/save/export.h"
#include "shell/save/file_care.h"
#include "shell/save/news.h"
#include "shell/save/opening.h"
#include "shell/save/save_data.h"
#include "squad/team.h"
#include "support/bare_career.h"
#include "support/disk_files.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

using Game_GlobalVar::saveFile;
namespace fs = std::filesystem;

namespace {

/// A career backed up in week 6 whose backup the system will not give, beside a career's file that is no archive. The
/// backup's bytes, which hold that career.
std::string aBackupThatCannotBeRead()
{
    beginBareCareer();
    Soccer::saveData.weekNum = 6;
    Soccer::saveData.Save();
    Soccer::BackupSave();
    const std::string career = storage::read(saveFile.backupPath());
    makeUnreadable(saveFile.backupPath());
    storage::write(saveFile.path(), "not an archive");
    return career;
}

/// Starts the game again, as a new run does, and backs up what it accepts.
void launchAgain()
{
    save::forgetFileCare();
    save::forgetNews();
    save::openArchives();
    save::backUpAcceptedCareer();
    Soccer::backUpSoundArchives();
}

TEST(ABackupThatCannotBeRead, IsKeptApartFromTheNewCareerSavedInTheDamagedArchivesPlace)
{
    LogCapture log;
    // The backup holds the career, but the system does not give it.
    const std::string career = aBackupThatCannotBeRead();

    save::openArchives();
    const fs::path kept = Game_GlobalFunc::GetAndroidDownloadFolder() / "SAVE_GAME.sav";
    ASSERT_TRUE(std::ranges::any_of(save::toldThisRun(), [&](const save::Tidings& each) {
        return each.news == save::News::CareerBackupMoved && each.where == kept.string();
    }));
    // The first save of the career that is chosen now, and its backup.
    Soccer::saveData.weekNum = 1;
    Soccer::saveData.Save();
    EXPECT_TRUE(Game_GlobalFunc::ValidateZip());
    EXPECT_EQ(Save_Data::Load().weekNum, 1);
    Soccer::backUpSoundArchives();

    // Once the old career's backup can be read again, nothing of the new career's goes over it, in this run or the
    // next: it waits where an import takes it from.
    fs::remove(kept);
    plant(kept, career);
    Soccer::backUpSoundArchives();
    save::forgetFileCare();
    save::forgetNews();
    save::openArchives();
    save::backUpAcceptedCareer();
    EXPECT_EQ(onDisk(kept), career);
    EXPECT_EQ(Save_Data::Load().weekNum, 1);
}

TEST(ABackupThatCannotBeRead, IsKeptApartUnderANameOfItsOwnBesideASaveWaitingToBeImported)
{
    LogCapture log;
    const std::string career = aBackupThatCannotBeRead();
    const fs::path waiting = Game_GlobalFunc::GetAndroidDownloadFolder() / "SAVE_GAME.sav";
    plant(waiting, "the player's");

    // Left where it was, it would be replaced by the new career's first backup at a later launch, once readable.
    save::openArchives();
    const fs::path kept = Game_GlobalFunc::GetAndroidDownloadFolder() / "SAVE_GAME_2.sav";
    ASSERT_TRUE(std::ranges::any_of(save::toldThisRun(), [&](const save::Tidings& each) {
        return each.news == save::News::CareerBackupMoved && each.where == kept.string();
    }));
    Soccer::saveData.weekNum = 1;
    Soccer::saveData.Save();
    Soccer::backUpSoundArchives();
    fs::remove(kept);
    plant(kept, career);
    for (int launch = 0; launch < 2; ++launch)
        launchAgain();
    EXPECT_EQ(onDisk(kept), career);
    EXPECT_EQ(onDisk(waiting), "the player's");
    EXPECT_EQ(Save_Data::Load().weekNum, 1);
}

/// How often the player has been told that news in this run.
long timesTold(save::News news)
{
    return std::ranges::count(save::toldThisRun(), news, &save::Tidings::news);
}

/// Opens the saves beside a backup that cannot be read, while Download lies on another storage: the backup cannot be
/// moved there in this run, so it is left, and nothing of the run is kept. The backup's bytes.
std::string openBesideABackupThatCannotBeMoved()
{
    const std::string career = aBackupThatCannotBeRead();
    const fs::path downloads = Game_GlobalFunc::GetAndroidDownloadFolder();
    storage::refuseCalls([&](storage::Call call, const fs::path& file) {
        return call == storage::Call::Rename && file.parent_path() == downloads ? EXDEV : 0;
    });
    save::openArchives();
    storage::refuseCalls({});
    return career;
}

TEST(ABackupThatCannotBeRead, NorMovedApartIsNeverSavedOverByTheCareerBegunBesideIt)
{
    LogCapture log;
    const fs::path backup = saveFile.backupPath();
    const fs::path downloads = Game_GlobalFunc::GetAndroidDownloadFolder();
    plant(downloads / "SAVE_GAME.sav", "the player's");
    const std::string career = openBesideABackupThatCannotBeMoved();
    EXPECT_FALSE(std::ranges::any_of(
        save::toldThisRun(), [](const save::Tidings& each) { return each.news == save::News::CareerUnreadable; }));
    EXPECT_TRUE(std::ranges::any_of(save::toldThisRun(), [&](const save::Tidings& each) {
        return each.news == save::News::CareerBackupNotKept && each.where == backup.string();
    }));
    // The career begun now is not kept, even once the backup can be read in this run.
    Soccer::saveData.weekNum = 1;
    Soccer::saveData.Save();
    fs::remove(backup);
    plant(backup, career);
    Soccer::saveData.Save();
    Soccer::backUpSoundArchives();
    EXPECT_FALSE(storage::exists(saveFile.path()));

    for (int launch = 0; launch < 2; ++launch) {
        // A new run holds nothing of what the last one could not save.
        saveFile.discard();
        launchAgain();
    }
    EXPECT_TRUE(onDisk(backup) == career);
    EXPECT_EQ(Save_Data::Load().weekNum, 6);
}

TEST(ABackupThatCannotBeRead, NorMovedApartIsOneFailureOfTheRunToldOnce)
{
    LogCapture log;
    openBesideABackupThatCannotBeMoved();
    ASSERT_EQ(timesTold(save::News::CareerBackupNotKept), 1);

    // Each pause saves the counters in Keep, which reaches the disk, and then the career, which never can in this run,
    // alone or with a step.
    for (int pause = 0; pause < 3; ++pause) {
        Analytics::Save("Pause");
        Soccer::saveData.weekNum = pause + 1;
        if (pause == 1) {
            const save::Batch step;
            Soccer::saveData.Save();
        } else {
            Soccer::saveData.Save();
        }
    }
    EXPECT_FALSE(storage::exists(saveFile.path()));
    EXPECT_EQ(timesTold(save::News::SaveFailed), 0);
    EXPECT_EQ(timesTold(save::News::CareerBackupNotKept), 1);

    // A new run, which holds nothing of the last one's, keeps its saves, and tells when one fails.
    saveFile.discard();
    launchAgain();
    storage::refuseCalls([](storage::Call call, const fs::path&) { return call == storage::Call::Write ? EIO : 0; });
    Soccer::saveData.Save();
    storage::refuseCalls({});
    EXPECT_EQ(timesTold(save::News::SaveFailed), 1);
}

TEST(ABackupThatCannotBeRead, NorMovedApartStillTellsARealFailureOfAStepThatKeepsNoCareer)
{
    LogCapture log;
    openBesideABackupThatCannotBeMoved();
    // A week refused, as every one is in this run, and then a pause's counters saved in Keep.
    {
        const save::Batch week;
        Soccer::saveData.Save();
    }
    Analytics::Save("Pause");
    ASSERT_TRUE(storage::exists(save::keepFolder() / "ANALYTICS.xml"));
    ASSERT_EQ(timesTold(save::News::SaveFailed), 0);

    // The disk refuses the next pause's counters: nothing of the career's withholding is in this failure, and the
    // player hears of it, once.
    const fs::path keep = save::keepFolder();
    storage::refuseCalls([&](storage::Call call, const fs::path& file) {
        return call == storage::Call::Write && file.parent_path() == keep ? EIO : 0;
    });
    Analytics::Save("Pause");
    Analytics::Save("Pause");
    storage::refuseCalls({});
    EXPECT_EQ(timesTold(save::News::SaveFailed), 1);

    // A step of Keep alone whose part fails, once a save has reached the disk again: what is spoilt is the step's, not
    // the withheld career's, and is news too.
    Analytics::Save("Pause");
    ASSERT_EQ(timesTold(save::News::SaveFailed), 1);
    {
        const save::Batch pause;
        Analytics::Save("Pause");
        try {
            const save::Batch part;
            throw std::runtime_error("the part fails");
        } catch (const std::runtime_error&) {
        }
    }
    EXPECT_EQ(timesTold(save::News::SaveFailed), 2);
    EXPECT_EQ(timesTold(save::News::CareerBackupNotKept), 1);
}

TEST(ABackupThatCannotBeRead, NorMovedApartKeepsNoTrophyOfAMatchWhoseCareerIsNotKept)
{
    LogCapture log;
    openBesideABackupThatCannotBeMoved();
    // A trophy earned in a match waits for the match's step, which the withheld career spoils; the pauses that follow
    // save only the counters in Keep.
    const fs::path cabinet = save::keepFolder() / "cabinet.xml";
    save::writeWithNextBatch(cabinet, [cabinet] { storage::write(cabinet, "a trophy"); });
    {
        const save::Batch match;
        Soccer::saveData.Save();
    }
    for (int pause = 0; pause < 2; ++pause) {
        const save::Batch step;
        Analytics::Save("Pause");
    }
    EXPECT_FALSE(storage::exists(cabinet));
    EXPECT_FALSE(storage::exists(saveFile.path()));
    EXPECT_EQ(timesTold(save::News::SaveFailed), 0);
}

TEST(ABackupThatCannotBeRead, NorMovedApartIsNeverReplacedByACareerImportedBesideIt)
{
    LogCapture log;
    const fs::path backup = saveFile.backupPath();
    const std::string career = openBesideABackupThatCannotBeMoved();
    // Another week of the career waits to be imported, whole.
    const fs::path waiting = Game_GlobalFunc::GetAndroidDownloadFolder() / "SAVE_GAME.sav";
    storage::ZipEntry week{
        "SAVE_DATA.xml", [&] {
            auto record = xml::fromText<Save_Data>(
                storage::ZipReader(career, config::text("saves.career_password")).extract("SAVE_DATA.xml"));
            record.weekNum = 4;
            return xml::toText(record);
        }()};
    const std::string imported = storage::zipWith(career, {&week, 1}, config::text("saves.career_password"));
    plant(waiting, imported);
    ASSERT_TRUE(Game_GlobalFunc::ValidateZip(waiting));

    // Written now, the import would be what the next start backs up over the old career's backup.
    Game_GlobalFunc::ImportSaveGameFromAndroidDownloadFolder();
    EXPECT_EQ(log.count("save game not imported"), 1);
    EXPECT_EQ(timesTold(save::News::ImportFailed), 1);
    EXPECT_EQ(timesTold(save::News::CareerBackupNotKept), 2);
    EXPECT_FALSE(Game_GlobalFunc::ValidateZip());

    // Once the backup can be read, the old career is played from it at every start, and the import still waits.
    fs::remove(backup);
    plant(backup, career);
    for (int launch = 0; launch < 2; ++launch) {
        saveFile.discard();
        launchAgain();
    }
    EXPECT_TRUE(onDisk(backup) == career);
    EXPECT_EQ(Save_Data::Load().weekNum, 6);
    EXPECT_TRUE(onDisk(waiting) == imported);
}

}
