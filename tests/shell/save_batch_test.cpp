#include "career/leagues/league.h"
#include "engine/core/log.h"
#include "engine/system/host.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "shell/save/analytics.h"
#include "shell/save/archive.h"
#include "shell/save/backups.h"
#include "shell/save/batch.h"
#include "shell/save/clearing.h"
#include "shell/save/news.h"
#include "shell/save/opening.h"
#include "shell/save/record.h"
#include "shell/save/save_data.h"
#include "shell/save/save_settings.h"
#include "squad/team.h"
#include "support/bare_career.h"
#include "support/disk_files.h"
#include "support/full_disk.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <new>
#include <stdexcept>

using Game_GlobalVar::saveFile;
using Soccer::saveData;
namespace fs = std::filesystem;

namespace {

/// A tournament career in its first week, whose week the career archive, the settings and the analytics each hold.
class SaveBatch : public testing::Test {
protected:
    void SetUp() override
    {
        beginBareCareer();
        save::openArchives();
        saveWeek(1);
        save::forgetNews();
    }

    void TearDown() override
    {
        storage::watchChanges({});
        storage::watchSyncs({});
        storage::refuseCalls({});
    }

    static void saveWeek(int week)
    {
        saveData.weekNum = week;
        saveData.Save();
        Soccer::saveSettings.setting_Goals = week;
        Soccer::saveSettings.Save();
        Soccer::analytics.gameWeeks = week;
        Analytics::Save("test");
    }

    /// The career's file gives back no archive as week 2 saves, and goes on doing so: the archive holds the step.
    static void loseTheStepOfWeek2()
    {
        plant(saveFile.path(), "not an archive");
        const save::Batch batch;
        saveWeek(2);
    }

    /// The week that each file, or each backup, holds on the disk itself, not what the storage layer still carries
    /// of a week that could not be saved.
    static std::vector<int> weeksOnDisk(bool ofBackups = false)
    {
        const auto entryOnDisk = [&](const save::Archive& archive, const std::string& entry) {
            // Read from a copy that the storage layer holds nothing for.
            const fs::path file = ofBackups ? archive.backupPath() : archive.path();
            const fs::path copy = file.string() + ".disk";
            plant(copy, onDisk(file));
            const std::string content = archive.open(copy).extract(entry);
            fs::remove(copy);
            return content;
        };
        const int career = xml::fromText<Save_Data>(entryOnDisk(saveFile, "SAVE_DATA.xml")).weekNum;
        const int settings =
            xml::fromText<Save_Settings>(entryOnDisk(Game_GlobalVar::saveSettingsFile, save::settings.saveFile()))
                .setting_Goals;
        const fs::path analytics = ofBackups ? save::analytics.path_backup() : save::analytics.path();
        return {career, settings, xml::fromText<Analytics>(onDisk(analytics)).gameWeeks};
    }

    static std::vector<save::News> newsTold()
    {
        std::vector<save::News> told;
        for (const save::Tidings& tidings : save::takeNews())
            told.push_back(tidings.news);
        return told;
    }
};

TEST_F(SaveBatch, AWeekWhoseFileCannotBeReplacedIsCompletedByTheNextStart)
{
    // Something holds the analytics' place while the week is put in place, and lets go before the next start.
    const fs::path analytics = save::analytics.path();
    const fs::path moved = analytics.string() + ".moved";
    storage::watchChanges([&](storage::Change change, const fs::path& file) {
        if (change == storage::Change::Rename && file == analytics && !fs::exists(moved)) {
            fs::rename(analytics, moved);
            fs::create_directories(analytics / "inside");
        }
    });
    {
        const save::Batch batch;
        saveWeek(2);
    }
    storage::watchChanges({});
    const std::vector<save::Tidings> told = save::takeNews();
    EXPECT_TRUE(told.size() == 1 && told[0].news == save::News::SaveFailed && told[0].where == analytics.string());

    fs::remove_all(analytics);
    fs::rename(moved, analytics);
    save::openArchives();
    EXPECT_THAT(weeksOnDisk(), testing::ElementsAre(2, 2, 2));
}

TEST_F(SaveBatch, AWeekWhoseFileIsMadeImmutableIsCompletedOnceItIsNoLonger)
{
    // The same on a disk that refuses for real. Root replaces what it pleases, except an immutable file.
    const std::string analytics = save::analytics.path().string();
    const auto setImmutable = [&](bool isImmutable) {
        const std::string command = fmt::format("chattr {}i '{}' 2>/dev/null", isImmutable ? '+' : '-', analytics);
        return std::system(command.c_str()) == 0;
    };
    if (!setImmutable(true))
        GTEST_SKIP() << "chattr cannot make a file immutable here";
    {
        const save::Batch batch;
        saveWeek(2);
    }
    setImmutable(false);
    EXPECT_THAT(newsTold(), testing::ElementsAre(save::News::SaveFailed));

    save::openArchives();
    EXPECT_THAT(weeksOnDisk(), testing::ElementsAre(2, 2, 2));
}

TEST_F(SaveBatch, APartOfAStepThatFailsLeavesTheWholeStepUnsaved)
{
    {
        const save::Batch outer;
        saveData.weekNum = 2;
        saveData.Save();
        logging::guarded("a part of the step", [] {
            const save::Batch inner;
            Analytics::Save("test");
            throw std::runtime_error("half way");
        });
        Soccer::saveSettings.setting_Goals = 2;
        Soccer::saveSettings.Save();
    }
    EXPECT_THAT(weeksOnDisk(), testing::ElementsAre(1, 1, 1));
    EXPECT_THAT(newsTold(), testing::ElementsAre(save::News::SaveFailed));

    {
        const save::Batch next;
        saveWeek(3);
    }
    EXPECT_THAT(weeksOnDisk(), testing::ElementsAre(3, 3, 3));
}

TEST_F(SaveBatch, ACareerArchiveThatCannotBeMadeKeepsTheRestOfTheWeekOffTheDiskToo)
{
    storage::write(saveFile.path(), "not an archive");
    {
        const save::Batch batch;
        saveWeek(2);
    }
    Game_GlobalVar::saveSettingsFile.discard();
    EXPECT_EQ(Save_Settings::Load().setting_Goals, 1);
    EXPECT_EQ(Analytics::Load().gameWeeks, 1);
    EXPECT_THAT(newsTold(), testing::ElementsAre(save::News::SaveFailed));
}

TEST_F(SaveBatch, AStepWhoseCareerArchiveCouldNotBeMadeGoesOutWholeWithTheNextSave)
{
    // The career's file gives back no archive while the step saves, and is sound again after. The archive still holds
    // the step, and the next save, which changes the career alone, takes all of it: the analytics too, which that save
    // writes no more.
    const std::string sound = onDisk(saveFile.path());
    plant(saveFile.path(), "not an archive");
    {
        const save::Batch batch;
        saveWeek(2);
    }
    plant(saveFile.path(), sound);
    EXPECT_THAT(newsTold(), testing::ElementsAre(save::News::SaveFailed));
    EXPECT_THAT(weeksOnDisk(), testing::ElementsAre(1, 1, 1));

    {
        const save::Batch next;
        saveData.Save();
    }
    save::openArchives();
    EXPECT_THAT(weeksOnDisk(), testing::ElementsAre(2, 2, 2));
}

TEST_F(SaveBatch, ARebuildOfTheCareerWhileItHoldsALostStepReplacesItsFileOnceAndWhole)
{
    // The career's file gives back no archive while the step saves, so the pause rebuilds it from memory: the records
    // it saves one by one must never stand alone in the file's place, where a kill would leave a career of one record.
    loseTheStepOfWeek2();
    ASSERT_TRUE(save::isStepLost());
    std::vector<std::size_t> entriesPutInPlace;
    storage::watchChanges([&](storage::Change change, const fs::path& file) {
        if (change == storage::Change::Rename && file.filename() == saveFile.path().filename())
            entriesPutInPlace.push_back(saveFile.open(fs::path(file.string() + ".tmp")).names().size());
    });
    Game_GlobalFunc::ReSaveAll();
    storage::watchChanges({});
    ASSERT_EQ(entriesPutInPlace.size(), 1u);
    EXPECT_GT(entriesPutInPlace.front(), 1u);
    EXPECT_THAT(weeksOnDisk(), testing::ElementsAre(2, 2, 2));
}

TEST_F(SaveBatch, ACheckOfTheCareerWhileItHoldsALostStepPutsTheWholeStepOnTheDisk)
{
    // The career's file is sound again when the archives are checked and backed up after the step: the career that
    // the check writes out takes the rest of the step with it, never alone.
    const std::string sound = onDisk(saveFile.path());
    loseTheStepOfWeek2();
    plant(saveFile.path(), sound);
    Soccer::backUpSoundArchives();
    EXPECT_THAT(weeksOnDisk(), testing::ElementsAre(2, 2, 2));
    EXPECT_FALSE(save::isStepLost());
}

TEST_F(SaveBatch, ARebuildOfTheSettingsWhileTheCareerHoldsALostStepIsNotKeptFromTheDiskByIt)
{
    // The career's file still gives back no archive, so nothing can take the lost step out: the settings rebuilt at a
    // pause reach the disk all the same.
    loseTheStepOfWeek2();
    ASSERT_TRUE(save::isStepLost());
    const std::string before = onDisk(Game_GlobalVar::saveSettingsFile.path());
    Game_GlobalFunc::ReSaveAllSettings();
    EXPECT_NE(onDisk(Game_GlobalVar::saveSettingsFile.path()), before);
}

/// How a week's step comes to write nothing before its career archive is made: memory holds the whole week all the
/// same.
enum class Drop {
    StepThrows,         ///< The step ends in an exception once it has saved the week.
    PartThrows,         ///< A part of the step, in a batch of its own, ends in an exception that the step catches.
    SettingsDamaged,    ///< The settings' file holds no archive while the step saves them.
    SettingsUnreadable, ///< The system will not let the game read the settings' file.
};

/// What is saved after it, the disk sound again: none of it changes the settings or the analytics.
enum class Next {
    StepOfTheCareer, ///< A batch that saves the career alone.
    CareerAlone,     ///< The career saved outside a batch.
    Pause,           ///< The analytics saved as the game is paused.
};

class SaveBatchAfterADroppedStep : public SaveBatch, public testing::WithParamInterface<std::tuple<Drop, Next>> {
protected:
    static void dropTheStepOfWeek2(Drop drop)
    {
        const fs::path settings = Game_GlobalVar::saveSettingsFile.path();
        const std::string sound = onDisk(settings);
        if (drop == Drop::StepThrows) {
            return logging::guarded("the step", [] {
                const save::Batch step;
                saveWeek(2);
                throw std::runtime_error("at the end");
            });
        }
        if (drop == Drop::PartThrows) {
            const save::Batch step;
            saveData.weekNum = 2;
            saveData.Save();
            logging::guarded("a part of the step", [] {
                const save::Batch part;
                Soccer::analytics.gameWeeks = 2;
                Analytics::Save("test");
                throw std::runtime_error("half way");
            });
            Soccer::saveSettings.setting_Goals = 2;
            Soccer::saveSettings.Save();
            return;
        }
        if (drop == Drop::SettingsDamaged)
            plant(settings, "not an archive");
        else
            fs::permissions(settings, fs::perms::none);
        {
            const save::Batch step;
            saveWeek(2);
        }
        if (drop == Drop::SettingsUnreadable)
            fs::permissions(settings, fs::perms::owner_read | fs::perms::owner_write);
        plant(settings, sound);
    }

    static void saveNext(Next next)
    {
        switch (next) {
        case Next::StepOfTheCareer: {
            const save::Batch step;
            saveData.Save();
            break;
        }
        case Next::CareerAlone: saveData.Save(); break;
        case Next::Pause: Analytics::Save("Pause"); break;
        }
    }
};

TEST_P(SaveBatchAfterADroppedStep, GoesOutWholeWithTheNextSave)
{
    const auto [drop, next] = GetParam();
    if (drop == Drop::SettingsUnreadable && geteuid() == 0)
        GTEST_SKIP() << "root reads a file whatever its permissions; the damaged settings stand for it";
    dropTheStepOfWeek2(drop);
    // A step that throws is a fault of the game's, reported as such; a save that fails is the player's news.
    EXPECT_EQ(std::ranges::count(newsTold(), save::News::SaveFailed) > 0, drop != Drop::StepThrows);
    ASSERT_THAT(weeksOnDisk(), testing::ElementsAre(1, 1, 1));

    saveNext(next);
    EXPECT_THAT(newsTold(), testing::IsEmpty());
    EXPECT_FALSE(save::isStepLost());
    save::openArchives();
    EXPECT_THAT(weeksOnDisk(), testing::ElementsAre(2, 2, 2));
    EXPECT_FALSE(fs::exists(save::journal()));
}

std::string nameOfDroppedStep(const testing::TestParamInfo<std::tuple<Drop, Next>>& info)
{
    constexpr std::array drops{"StepThrows", "PartThrows", "SettingsDamaged", "SettingsUnreadable"};
    constexpr std::array nexts{"StepOfTheCareer", "CareerAlone", "Pause"};
    return fmt::format("{}_Then{}", drops.at(static_cast<std::size_t>(std::get<0>(info.param))),
                       nexts.at(static_cast<std::size_t>(std::get<1>(info.param))));
}

INSTANTIATE_TEST_SUITE_P(Steps, SaveBatchAfterADroppedStep,
                         testing::Combine(testing::Values(Drop::StepThrows, Drop::PartThrows, Drop::SettingsDamaged,
                                                          Drop::SettingsUnreadable),
                                          testing::Values(Next::StepOfTheCareer, Next::CareerAlone, Next::Pause)),
                         nameOfDroppedStep);

TEST_F(SaveBatchAfterADroppedStep, StaysLostWhileTheSettingsCannotBeWrittenAndIsToldEachTime)
{
    // Whole or not at all: no save takes the career's part of the step alone.
    const fs::path settings = Game_GlobalVar::saveSettingsFile.path();
    const std::string sound = onDisk(settings);
    dropTheStepOfWeek2(Drop::PartThrows);
    plant(settings, "not an archive");
    for (int each = 0; each < 2; ++each) {
        save::forgetNews();
        saveData.Save();
        EXPECT_THAT(newsTold(), testing::Contains(save::News::SaveFailed));
    }
    EXPECT_TRUE(save::isStepLost());
    EXPECT_EQ(xml::fromText<Save_Data>(saveFile.open(saveFile.path()).extract("SAVE_DATA.xml")).weekNum, 1);

    plant(settings, sound);
    Analytics::Save("Pause");
    save::openArchives();
    EXPECT_THAT(weeksOnDisk(), testing::ElementsAre(2, 2, 2));
}

TEST_F(SaveBatchAfterADroppedStep, WhoseCareerCannotBeMadeAnewStaysLostAndIsTold)
{
    dropTheStepOfWeek2(Drop::PartThrows);
    save::forgetNews();
    // Memory runs out as the career is made anew for the step, after its first record.
    const save::Archive career = saveFile;
    saveFile = save::Archive({.stem = "SAVE_GAME",
                              .outlivesCareers = false,
                              .passwordKey = "saves.career_password",
                              .missingWarning = "",
                              .rebuildOperation = "ReSaveAll",
                              .saveEveryRecord =
                                  [] {
                                      saveData.Save();
                                      throw std::bad_alloc();
                                  },
                              .checkEntry = [](std::string_view, std::string_view, const std::string*) {}});
    saveData.Save();
    EXPECT_FALSE(saveFile.isRemaking());
    saveFile = career;
    EXPECT_TRUE(save::isStepLost());
    EXPECT_THAT(newsTold(), testing::ElementsAre(save::News::SaveFailed));
    EXPECT_THAT(weeksOnDisk(), testing::ElementsAre(1, 1, 1));

    saveData.Save();
    save::openArchives();
    EXPECT_THAT(weeksOnDisk(), testing::ElementsAre(2, 2, 2));
}

TEST_F(SaveBatchAfterADroppedStep, IsNotWrittenIntoACareerThatReplacesIt)
{
    // An import, or a new career, takes the place of the career played: until the start has read it, a pause must
    // not write the lost week of the old one over it.
    dropTheStepOfWeek2(Drop::PartThrows);
    const std::string imported = onDisk(saveFile.path());
    Soccer::ClearFiles(true);
    Analytics::Save("Pause");
    EXPECT_TRUE(onDisk(saveFile.path()) == imported);
    EXPECT_FALSE(save::isStepLost());
}

TEST_F(SaveBatch, ASaveThatFailsIsToldOnce)
{
    const fs::path files[] = {saveFile.path(), Game_GlobalVar::saveSettingsFile.path(), save::analytics.path()};
    std::vector<std::string> before;
    for (const fs::path& file : files)
        before.push_back(onDisk(file));
    onFullDisk([] {
        saveData.weekNum = 2;
        saveData.Save();
        const save::Batch batch;
        saveWeek(2);
    });
    EXPECT_THAT(newsTold(), testing::ElementsAre(save::News::SaveFailed));
    // The week is still held, to go out whole with the next save; the disk has the last one.
    for (std::size_t each = 0; each < before.size(); ++each)
        EXPECT_TRUE(onDisk(files[each]) == before[each]) << files[each];
}

TEST_F(SaveBatch, AWeekThatCouldNotBeSavedGoesOutWholeWithTheNextSave)
{
    // The disk refuses one call of the week's save before its journal is in place, and then works again: the next
    // save, which changes the career alone, takes the whole of the week with it, plain files of the keep folder too.
    const fs::path analyticsAside = save::analytics.path().string() + ".tmp";
    const struct {
        storage::Call call;
        fs::path at;
        int code;
    } refusals[] = {
        {storage::Call::Open, analyticsAside, ENOSPC},    {storage::Call::Write, analyticsAside, EIO},
        {storage::Call::Sync, analyticsAside, EIO},       {storage::Call::Sync, save::keepFolder(), EIO},
        {storage::Call::Rename, save::journal(), ENOSPC},
    };
    int week = 1;
    for (const auto& [refused, at, code] : refusals) {
        SCOPED_TRACE(fmt::format("call {} on {}", static_cast<int>(refused), at.string()));
        save::forgetNews();
        week += 1;
        int calls = 0;
        storage::refuseCalls([&](storage::Call call, const fs::path& file) {
            return call == refused && fs::path(file).lexically_normal() == at.lexically_normal() && ++calls == 1 ? code
                                                                                                                 : 0;
        });
        {
            const save::Batch batch;
            saveWeek(week);
        }
        storage::refuseCalls({});
        ASSERT_EQ(calls, 1);
        EXPECT_THAT(newsTold(), testing::ElementsAre(save::News::SaveFailed));

        {
            const save::Batch next;
            saveData.Save();
        }
        EXPECT_THAT(newsTold(), testing::IsEmpty());
        save::openArchives();
        EXPECT_THAT(weeksOnDisk(), testing::ElementsAre(week, week, week));
        EXPECT_FALSE(fs::exists(save::journal()));
        EXPECT_FALSE(fs::exists(analyticsAside));
    }
}

TEST_F(SaveBatch, ABackupIsMadeOfWhatTheDiskHoldsNeverOfAWeekThatCouldNotBeSaved)
{
    using Game_GlobalVar::saveSettingsFile;
    Soccer::backUpSoundArchives();
    Analytics::Save("test");
    const fs::path files[] = {saveFile.path(), saveSettingsFile.path(), save::analytics.path()};
    const fs::path backups[] = {saveFile.backupPath(), saveSettingsFile.backupPath(), save::analytics.path_backup()};
    std::vector<std::string> kept;
    for (const fs::path& backup : backups)
        kept.push_back(onDisk(backup));

    // Week 2's journal cannot be put in place: the week is carried, and each save that takes it fails again.
    storage::refuseCalls([](storage::Call call, const fs::path& file) {
        return call == storage::Call::Rename && file == save::journal() ? EIO : 0;
    });
    {
        const save::Batch batch;
        saveWeek(2);
    }
    Soccer::backUpSoundArchives();
    Analytics::Save("test");
    storage::refuseCalls({});
    for (std::size_t each = 0; each < std::size(backups); ++each)
        EXPECT_TRUE(onDisk(backups[each]) == kept[each]) << backups[each];
    EXPECT_THAT(weeksOnDisk(), testing::ElementsAre(1, 1, 1));

    // Once the week is on the disk, its backup follows.
    {
        const save::Batch next;
        saveData.Save();
    }
    Soccer::backUpSoundArchives();
    Analytics::Save("test");
    EXPECT_THAT(weeksOnDisk(), testing::ElementsAre(2, 2, 2));
    for (std::size_t each = 0; each < 2; ++each)
        EXPECT_TRUE(onDisk(backups[each]) == onDisk(files[each])) << backups[each];
    EXPECT_EQ(xml::fromText<Analytics>(onDisk(backups[2])).gameWeeks, 2);
}

TEST_F(SaveBatch, AWeekThatCouldNotBeSavedIsBackedUpWithTheSaveThatPutsItOnTheDisk)
{
    storage::refuseCalls([](storage::Call call, const fs::path& file) {
        return call == storage::Call::Rename && file == save::journal() ? EIO : 0;
    });
    {
        const save::Batch batch;
        saveWeek(2);
    }
    storage::refuseCalls({});

    // Each file backed up and written alone, as the game does between steps: the backup holds week 2, as it would
    // had week 2 been saved when it was played.
    Soccer::BackupSave();
    Soccer::saveSettings.Save();
    Analytics::Save("test");
    EXPECT_THAT(weeksOnDisk(), testing::ElementsAre(2, 2, 2));
    EXPECT_THAT(weeksOnDisk(true), testing::ElementsAre(2, 2, 2));
    EXPECT_THAT(newsTold(), testing::ElementsAre(save::News::SaveFailed));
}

TEST_F(SaveBatch, APlainFileIsNotBackedUpAloneFromAWeekThatCouldNotBeSaved)
{
    // The analytics are gone from the disk, so the week makes no backup of them; the week then fails.
    fs::remove(save::analytics.path());
    fs::remove(save::analytics.path_backup());
    storage::refuseCalls([](storage::Call call, const fs::path& file) {
        return call == storage::Call::Rename && file == save::journal() ? EIO : 0;
    });
    {
        const save::Batch batch;
        saveWeek(2);
    }
    Analytics::Save("test");
    storage::refuseCalls({});
    EXPECT_FALSE(fs::exists(save::analytics.path()));
    EXPECT_FALSE(fs::exists(save::analytics.path_backup())) << onDisk(save::analytics.path_backup());
}

TEST_F(SaveBatch, ABackupThatTheDiskRefusedIsMadeByTheNextSaveThatReachesIt)
{
    Soccer::BackupSave();
    Soccer::BackupSaveSettings();
    saveWeek(2);
    storage::refuseCalls([](storage::Call call, const fs::path& file) {
        return call == storage::Call::Open && file.filename().string().starts_with("SAVE_SETTINGS.old") ? ENOSPC : 0;
    });
    Soccer::BackupSaveSettings();
    storage::refuseCalls({});
    EXPECT_THAT(newsTold(), testing::ElementsAre(save::News::BackupFailed));
    EXPECT_EQ(weeksOnDisk(true)[1], 1);

    // The settings are not saved again, but the next save of anything that reaches the disk backs them up.
    Analytics::Save("test");
    EXPECT_EQ(weeksOnDisk(true)[1], 2);
}

TEST_F(SaveBatch, AnEndedCareersBackupIsGoneForGoodBeforeTheCareerIs)
{
    Soccer::BackupSave();
    std::vector<std::string> steps;
    storage::watchChanges([&](storage::Change change, const fs::path& file) {
        if (change == storage::Change::Remove)
            steps.push_back(file.filename().string());
    });
    storage::watchSyncs([&](const fs::path& folder) { steps.push_back("sync " + folder.string()); });
    Soccer::ClearFiles(false);

    EXPECT_THAT(steps, testing::IsSupersetOf({"SAVE_GAME.old", "SAVE_GAME.sav"}));
    const auto at = [&](const std::string& step) { return std::ranges::find(steps, step) - steps.begin(); };
    const auto sync = at("sync " + host::dataFolder().string());
    EXPECT_LT(at("SAVE_GAME.old"), sync);
    EXPECT_LT(sync, at("SAVE_GAME.sav"));
}

}
