/*
 * Checks how the career, the settings and the plain records come through killed, refused and
 * spoilt writes. A test saves through the global records, harms the files with flipped bytes,
 * planted text, a refused call or a kill, and then looks at what can still be read, often after a
 * new start through save::openArchives. The Saves fixture lays down a career in week 1, and the
 * week number tells an old copy from a new one. The settings and plain record tests do without
 * that fixture and mark their copies by other fields. Since a backup is taken from an earlier
 * save, the order of saves and backups decides which value must come back.
 */
#include "career/leagues/league.h"
#include "engine/storage/files.h"
#include "engine/system/config.h"
#include "engine/system/host.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "shell/save/analytics.h"
#include "shell/save/archive.h"
#include "shell/save/backups.h"
#include "shell/save/clearing.h"
#include "shell/save/export.h"
#include "shell/save/news.h"
#include "shell/save/opening.h"
#include "shell/save/record.h"
#include "shell/save/save_data.h"
#include "shell/save/save_settings.h"
#include "squad/team.h"
#include "support/bare_career.h"
#include "support/full_disk.h"
#include "support/kill_at_change.h"
#include "support/log_capture.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

using namespace Game_GlobalFunc;
using Game_GlobalVar::saveFile;
using Game_GlobalVar::saveSettingsFile;
using Soccer::saveData;
namespace fs = std::filesystem;

namespace {

/// Flips a byte of the first entry's data.
void damage(const fs::path& archive)
{
    // XOR with 1 changes the byte whatever it held, so the damage is certain. An archive of 100
    // bytes or fewer makes at() throw instead of leaving the test to run on a whole file.
    std::string bytes = storage::read(archive);
    bytes.at(100) ^= 1;
    storage::write(archive, bytes);
}

// Takes the path so that the backup can be asked as well, and parses the entry directly.
// Save_Data::Load would not do, for it also sees saves that have not reached the disk.
int weekIn(const fs::path& archive)
{
    return xml::fromText<Save_Data>(saveFile.open(archive).extract("SAVE_DATA.xml")).weekNum;
}

int weekOnDisk()
{
    return weekIn(saveFile.path());
}

/// A tournament career in its first week, saved with all ten entries.
class Saves : public testing::Test {
protected:
    // Leaves week 1 on the disk. Tests that expect week 1 without saving it themselves rely on
    // this.
    void SetUp() override { beginBareCareer(); }

    static void saveWeek(int week)
    {
        // The week stays in the global record, so a later save in the same test writes it again
        // unless it is changed first.
        saveData.weekNum = week;
        saveData.Save();
    }

    /// The archives are opened, and the start accepts the career.
    static void startAccepted()
    {
        // The backup comes second, so it is a copy of the career just opened. A test that goes on
        // to save week 2 can then expect week 1 from a restore.
        save::openArchives();
        save::backUpAcceptedCareer();
    }

    LogCapture log;
};

TEST_F(Saves, AMissingArchiveIsRebuiltWholeByTheNextSave)
{
    // The next save changes one record, yet has no archive to put it in. The other nine entries
    // must therefore be written along with it, in the order listed below.
    fs::remove(saveFile.path());
    saveWeek(4);

    EXPECT_THAT(saveFile.open(saveFile.path()).names(),
                testing::ElementsAre("SAVE_DATA.xml", "FIXTURES.xml", "TOURNAMENT.xml", "HISTORY.xml", "LEAGUE.xml",
                                     "POSITIONS.xml", "TACTICS.xml", "SQUAD.xml", "TRANSFERS.xml", "SAVE_CHANGES.xml"));
    EXPECT_EQ(weekOnDisk(), 4);
    // The career and the settings have a password each, so the settings archive's reader must fail
    // on a career entry.
    EXPECT_THROW(saveSettingsFile.open(saveFile.path()).extract("SAVE_DATA.xml"), storage::Error);
}

TEST_F(Saves, ABatchReachesTheDiskOnceOrNotAtAll)
{
    {
        // Batches nest. The end of the inner one writes nothing, which is why the disk still shows
        // week 1 while Load already gives the waiting week 2.
        const save::Batch outer;
        {
            const save::Batch inner;
            saveWeek(2);
        }
        EXPECT_EQ(weekOnDisk(), 1);
        EXPECT_EQ(Save_Data::Load().weekNum, 2);
        // Asking for a backup puts the waiting saves on the disk even while a batch is open. Week
        // 3, saved afterwards, waits again for the outer batch to end.
        Soccer::backUpSoundArchives();
        EXPECT_EQ(weekOnDisk(), 2);
        saveWeek(3);
    }
    EXPECT_EQ(weekOnDisk(), 3);

    // The exception leaves the block while the batch is open, so week 4 is dropped and not written
    // by the batch's end. The disk keeps week 3.
    logging::guarded("a step that fails half way", [] {
        const save::Batch batch;
        saveWeek(4);
        throw std::runtime_error("half way");
    });
    EXPECT_EQ(weekOnDisk(), 3);
}

TEST_F(Saves, AKillAtAnyStepOfABatchLeavesAllItsFilesOrNone)
{
    // A week that the career archive, the settings archive and a plain file of the keep folder each hold.
    const auto saveEverywhere = [](int week) {
        saveWeek(week);
        Soccer::saveSettings.setting_Goals = week;
        Soccer::saveSettings.Save();
        Soccer::analytics.gameWeeks = week;
        Analytics::Save("test");
    };
    const auto weeksOnDisk = [] {
        return std::vector{weekOnDisk(), Save_Settings::Load().setting_Goals, Analytics::Load().gameWeeks};
    };

    // Each round lets the kill fall one change later, until a round runs through unharmed. That
    // covers every step without the test knowing how many there are.
    for (int step = 1;; ++step) {
        // Puts all three files back to 1, since the round before may have left them at 2.
        saveEverywhere(1);
        const bool wasKilled = isKilledAtChange(step, [&] {
            const save::Batch batch;
            saveEverywhere(2);
        });

        save::openArchives();
        const std::vector<int> weeks = weeksOnDisk();
        // Compares each file with the first: 1, 1, 1 and 2, 2, 2 both pass, while 2, 1, 1 is a
        // batch torn apart. Which of the two whole states is found may depend on the step.
        EXPECT_THAT(weeks, testing::Each(weeks.front())) << "killed before step " << step;
        if (!wasKilled) {
            // An unharmed round must end with the new values. Without this check, a batch that
            // wrote nothing would pass as well.
            EXPECT_EQ(weeks.front(), 2);
            break;
        }
    }
}

TEST_F(Saves, AJournalLeftOverFromAnEarlierStartNamesNoFileOfTheNextBatch)
{
    // One that a start could not remove. The next batch writes its files aside before it lists them itself, and is
    // killed in between.
    saveWeek(1);
    // This stale journal names the very archive that the next batch writes aside. Were it still
    // there after the kill, the start would put week 2 in place without the settings that belong
    // to it.
    storage::write(save::journal(), "SAVE_GAME.sav\n");
    const auto isJournalAside = [](const fs::path& file) { return file == save::journal().string() + ".tmp"; };
    ASSERT_TRUE(isKilledDuring(isJournalAside, [] {
        const save::Batch batch;
        saveWeek(2);
        Soccer::saveSettings.setting_Goals = 2;
        Soccer::saveSettings.Save();
    }));

    save::openArchives();
    EXPECT_EQ(weekOnDisk(), 1);
}

TEST_F(Saves, AStartFinishesOnlyTheSavesThatItsJournalNames)
{
    // A kill after the journal was put in place left the week's archive aside. The other lines are planted: they name
    // files beside and below the saves' folders, which have files written aside too.
    saveWeek(2);
    // Keeps the bytes of a whole week 2 archive, then goes back to week 1. Week 2 can thus reach
    // the archive's place only from the file written aside.
    const std::string weekTwo = storage::read(saveFile.path());
    saveWeek(1);
    storage::write(saveFile.path().string() + ".tmp", weekTwo);

    const fs::path beside = host::dataFolder().string() + "-beside";
    const std::vector<fs::path> planted = {beside / "notes.txt", save::keepFolder() / "deeper" / "notes.txt"};
    for (const fs::path& file : planted) {
        storage::write(file, "the player's");
        storage::write(file.string() + ".tmp", "planted");
    }
    const std::string besideName = beside.filename().string();
    // One good line and five to be left alone: a full path, a climb out of the folder, the same
    // climb by way of Keep, a folder below Keep, and the empty line made by the doubled line
    // break. This gives the counts 1 and 5 below.
    storage::write(save::journal(), fmt::format("SAVE_GAME.sav\n{}\n../{}/notes.txt\nKeep/../../{}/notes.txt\n"
                                                "Keep/deeper/notes.txt\n\n",
                                                planted[0].string(), besideName, besideName));

    save::openArchives();
    EXPECT_EQ(weekOnDisk(), 2);
    for (const fs::path& file : planted)
        EXPECT_EQ(storage::read(file), "the player's") << file;
    EXPECT_FALSE(fs::exists(save::journal()));
    EXPECT_EQ(log.count("Soccer.OnBegin: finishing the last save, files put in place = 1"), 1);
    EXPECT_EQ(log.count("the save journal names no save file, left alone: "), 5);
    fs::remove_all(beside);
}

TEST_F(Saves, AKillWhileACareerIsClearedNeverBringsBackItsOlderBackup)
{
    for (int step = 1;; ++step) {
        saveWeek(2);
        Soccer::backUpSoundArchives();
        saveWeek(3);
        // The backup holds week 2 and the archive week 3. If clearing took the archive away first,
        // a kill right after it would let the start restore week 2. So the start may find week 3
        // or no career, but not week 2.
        const bool wasKilled = isKilledAtChange(step, [] { Soccer::ClearFiles(false); });

        save::openArchives();
        if (Save_Data::Read()) {
            EXPECT_EQ(weekOnDisk(), 3) << "killed before step " << step;
        }
        if (!wasKilled)
            break;
    }
}

TEST_F(Saves, AFailedWriteLosesNothingAndIsMadeUpFor)
{
    Soccer::saveSettings.Save();
    Soccer::backUpSoundArchives();
    // Three archive writes fail here: the week, ReSaveAll and the settings. BackupSave fails apart
    // from them and logs its own error, hence the counts 1 and 3.
    onFullDisk([] {
        Soccer::BackupSave();
        saveWeek(2);
        ReSaveAll();
        Soccer::saveSettings.setting_Score = 500;
        Soccer::saveSettings.Save();
    });
    EXPECT_EQ(log.count("Soccer.BackupSave: error = "), 1);
    EXPECT_EQ(log.count("CompressFileWithPassword: error = "), 3);
    EXPECT_EQ(weekOnDisk(), 1);
    EXPECT_TRUE(ValidateZip(saveFile.backupPath()));
    EXPECT_FALSE(fs::exists(saveFile.path().string() + ".tmp"));

    // With room on the disk again, this call also writes what failed before, so week 2 arrives
    // without a new save.
    Soccer::backUpSoundArchives();
    EXPECT_EQ(weekOnDisk(), 2);
    // Load also sees saves that still wait in memory. After the discard, the score of 500 has to
    // come from the disk.
    saveSettingsFile.discard();
    EXPECT_EQ(Save_Settings::Load().setting_Score, 500);
}

TEST_F(Saves, TheBackupIsRestoredEvenOnAFullDisk)
{
    startAccepted();
    damage(saveFile.path());
    onFullDisk(save::openArchives);
    EXPECT_TRUE(ValidateZip());
}

TEST_F(Saves, OnlyAnEntryWrittenWithoutThePasswordOpensWithoutIt)
{
    saveFile.write("NOTE.txt", "in the clear", save::Lock::None);
    EXPECT_EQ(saveFile.read("NOTE.txt", save::Lock::None), "in the clear");
    EXPECT_THROW(saveFile.read("SAVE_DATA.xml", save::Lock::None), storage::Error);
    // Names are matched without regard to case, and 12 is the length of "in the clear". An entry
    // that does not exist has size 0 and throws nothing.
    EXPECT_EQ(saveFile.sizeOf("note.txt"), 12u);
    EXPECT_EQ(saveFile.sizeOf("NONE.xml"), 0u);
}

TEST_F(Saves, FewerEntriesPassOnlyWhileChoosingAndDamageNever)
{
    // Without a player's team ReSaveAll writes nine entries instead of ten.
    Soccer::teamPlayer = nullptr;
    ReSaveAll();
    EXPECT_FALSE(ValidateZip());
    EXPECT_EQ(log.count("Tournament Zip is corrupted! Should be at least 10 files, found only = 9"), 1);

    // Nine is one too many for the league career's choice, and one too few for the tournament.
    Soccer::State = Football::Game_State::CHOOSE_TEAM;
    EXPECT_FALSE(ValidateZip());
    Soccer::State = Football::Game_State::CHOOSE_TEAM_ZN;
    EXPECT_TRUE(ValidateZip());

    std::string bytes = storage::read(saveFile.path());
    // The first match for the name is in the header just before the entry's data; the directory at
    // the end of the archive repeats it. The name has 13 letters, so 60 bytes on is 47 past its
    // end. The state still lets nine entries pass, so it is the damage that fails the check.
    bytes.at(bytes.find("TRANSFERS.xml") + 60) ^= 1;
    storage::write(saveFile.path(), bytes);
    EXPECT_FALSE(ValidateZip());
}

TEST_F(Saves, StartUpTurnsToASoundBackupAndElseBeginsAnew)
{
    startAccepted();
    saveWeek(2);
    damage(saveFile.path());
    save::openArchives();
    EXPECT_EQ(weekOnDisk(), 1);

    // The start before has already used the backup, yet there must still be one to turn to when
    // the archive is gone altogether.
    fs::remove(saveFile.path());
    save::openArchives();
    EXPECT_TRUE(Save_Data::Read());

    storage::write(saveFile.path(), "not an archive");
    storage::write(saveFile.backupPath(), "not an archive either");
    save::openArchives();
    EXPECT_FALSE(Save_Data::Read());
    EXPECT_FALSE(fs::exists(saveFile.path()) || fs::exists(saveFile.backupPath()));
}

TEST_F(Saves, ARecordThatDoesNotLoadSendsTheCareerBackToItsBackup)
{
    saveWeek(2);
    Soccer::backUpSoundArchives();
    saveWeek(3);
    // Sound as an archive: every entry is read out whole. It is the record inside that is not what it should be.
    saveFile.write("SQUAD.xml", "<ArrayOfMember><Member><ID>many</ID></Member></ArrayOfMember>");
    // The archive opens and has its ten entries, but its squad does not load, so it must not
    // replace the backup of week 2.
    Soccer::backUpSoundArchives();
    EXPECT_EQ(weekIn(saveFile.backupPath()), 2);

    saveFile.write("SAVE_DATA.xml", "not a record");
    save::openArchives();
    EXPECT_TRUE(Save_Data::Read());
    EXPECT_EQ(weekOnDisk(), 2);
    // The squad is reported twice, which fits one check by the backup attempt and one by the
    // start. SAVE_DATA.xml was spoilt between the two and is reported once.
    EXPECT_EQ(log.count("Game_GlobalFunc.ValidateZip: SQUAD.xml does not load! error = "), 2);
    EXPECT_EQ(log.count("Game_GlobalFunc.ValidateZip: SAVE_DATA.xml does not load! error = "), 1);
    EXPECT_EQ(log.count("Soccer.OnBegin: corrupt save game!!! replacing with backup: "), 1);
}

TEST_F(Saves, ACareerRecordThatHasLostItsNameSendsTheCareerBackToItsBackup)
{
    saveWeek(2);
    Soccer::backUpSoundArchives();
    saveWeek(3);
    // As a flipped bit in the directory of the archive leaves it: whole, but without the first eleven.
    const storage::ZipReader reader = saveFile.open(saveFile.path());
    // The copy keeps the password and the number of entries, ten, so neither can give the archive
    // away. Only the missing name can.
    std::vector<storage::ZipEntry> entries;
    for (const std::string& name : reader.names())
        entries.push_back({name == "POSITIONS.xml" ? "POSITIONS.xmm" : name, reader.extract(name)});
    storage::write(saveFile.path(), storage::zipWith("", entries, config::text("saves.career_password")));

    save::openArchives();
    EXPECT_EQ(weekOnDisk(), 2);
    EXPECT_TRUE(saveFile.contains("POSITIONS.xml"));
    EXPECT_EQ(log.count("Soccer.OnBegin: corrupt save game!!! replacing with backup: "), 1);
}

TEST_F(Saves, WithoutASoundBackupTheRecordsThatLoadAreKept)
{
    // No backup has been made in this test. The career must stay playable with its history spoilt,
    // and the start must not make a backup of it in that condition.
    saveFile.write("HISTORY.xml", "not a record");
    save::openArchives();
    EXPECT_TRUE(Save_Data::Read());
    EXPECT_FALSE(fs::exists(saveFile.backupPath()));
    EXPECT_EQ(log.count("corrupt save game!!! no sound backup, loading what can be loaded!"), 1);
}

TEST_F(Saves, OnlyACareerOfThisModeAndYearIsContinued)
{
    saveData.startYear = 2017;
    saveData.Save();
    EXPECT_FALSE(Save_Data::Read());

    // This record has no startYear at all and is accepted, unlike the one with 2017. Once the mode
    // is switched off, the same record is refused.
    saveFile.write(
        "SAVE_DATA.xml",
        "<Save_Data><tournament>true</tournament><weekNum>1</weekNum><seasonNum>1</seasonNum>"
        "<squadID>100000</squadID><nullID>-100000</nullID><gameDate>2018-08-08T00:00:00</gameDate></Save_Data>");
    EXPECT_TRUE(Save_Data::Read());
    Game_GlobalVar::gameZenithMode = false;
    EXPECT_FALSE(Save_Data::Read());
}

TEST_F(Saves, AnUnreadableRecordComesBackNewAndFlagged)
{
    saveFile.write("SAVE_DATA.xml", "<Save_Data><cash>much</cash></Save_Data>");
    // Read merely answers whether there is a career to continue and leaves the flag alone. Load
    // has to return a record, so it gives a new one at week 0 and raises the flag.
    EXPECT_FALSE(Save_Data::Read());
    EXPECT_FALSE(save::career.corruptBackup);

    EXPECT_EQ(Save_Data::Load().weekNum, 0);
    EXPECT_TRUE(save::career.corruptBackup);
    EXPECT_EQ(log.count("Save_Data.Load: backup is missing!"), 1);
}

TEST_F(Saves, CountersFromADamagedRecordAreKeptFarFromOverflowing)
{
    // The largest and smallest int would overflow at the next step up or down. Held below
    // 1,100,000,000, the squad counter has over a billion steps left, while an ordinary value such
    // as 100,023 must come back unchanged.
    saveFile.write("SAVE_DATA.xml", "<Save_Data><weekNum>2147483647</weekNum><squadID>2147483647</squadID>"
                                    "<nullID>-2147483648</nullID></Save_Data>");
    const Save_Data loaded = Save_Data::Load();
    EXPECT_LT(loaded.squadID, 1'100'000'000);
    EXPECT_GT(loaded.nullID, -1'100'000'000);
    EXPECT_LT(loaded.weekNum, 10'000);

    saveData.squadID = 100'023;
    saveData.Save();
    EXPECT_EQ(Save_Data::Load().squadID, 100'023);
}

TEST_F(Saves, ExportStaysInItsFolderAndImportRefusesWhatCannotBePlayed)
{
    saveData.playerTeam = "../A\\B";
    saveData.startYear = 2017;
    saveWeek(12);
    ExportSaveGameToAndroidDownloadFolder();
    const fs::path offered = GetAndroidDownloadFolder() / "SAVE_GAME.sav";
    // The separators are gone from the team's name and the dots remain, so "../A\B" becomes
    // "..AB". The rename throws if the export is not in the download folder under exactly this
    // name.
    fs::rename(GetAndroidDownloadFolder() / "SAVE_GAME_..AB_S01W12.sav", offered);

    saveWeek(13);
    // Refused for its start year of 2017, and the second time for its damage. Week 13 was saved
    // after the export of week 12, so an import that went through would show.
    ImportSaveGameFromAndroidDownloadFolder();
    damage(offered);
    ImportSaveGameFromAndroidDownloadFolder();
    EXPECT_EQ(log.count("save game not imported"), 2);
    EXPECT_EQ(weekOnDisk(), 13);
}

TEST_F(Saves, AnExportThatTheDiskRefusesIsTold)
{
    saveWeek(12);
    save::forgetNews();
    // The returned number is the error the call fails with, and 0 lets it through. Only renames
    // into the download folder fail, so the save before the export is untouched.
    storage::refuseCalls([](storage::Call call, const fs::path& file) {
        return call == storage::Call::Rename && file.parent_path() == GetAndroidDownloadFolder() ? ENOSPC : 0;
    });
    ExportSaveGameToAndroidDownloadFolder();
    // Lifted before the ASSERT, which would otherwise leave the test with the refusal still in
    // force.
    storage::refuseCalls({});
    ASSERT_EQ(save::toldThisRun().size(), 1U);
    EXPECT_EQ(save::toldThisRun().front().news, save::News::ExportFailed);
    EXPECT_TRUE(save::toldThisRun().front().where.starts_with(GetAndroidDownloadFolder().string()));
}

TEST(SettingsArchive, ADamagedOneNeverReplacesItsBackup)
{
    Save_Settings& settings = Soccer::saveSettings;
    settings.setting_Score = 500;
    settings.Save();
    EXPECT_FALSE(fs::exists(saveSettingsFile.backupPath()));
    // The first save had no earlier archive to keep. This one makes the first into the backup.
    settings.Save();

    damage(saveSettingsFile.path());
    // Load by itself gives default settings for a damaged archive. It is the start, further down,
    // that brings the backup back.
    EXPECT_EQ(Save_Settings::Load(), Save_Settings{});
    settings.Save();
    EXPECT_TRUE(ValidateZipSettings(saveSettingsFile.backupPath()));

    damage(saveSettingsFile.path());
    save::openArchives();
    EXPECT_EQ(Save_Settings::Load(), settings);
}

TEST(SettingsArchive, LearntLessonsOutliveASettingsRecordThatDoesNotLoad)
{
    Save_Settings& settings = Soccer::saveSettings;
    settings.tutorial_swipe_kick = true;
    settings.Save();
    settings.Save();

    const auto spoil = [] { saveSettingsFile.write("SAVE_SETTINGS.xml", "not a record"); };
    spoil();
    // Before every write the backup is refreshed, but not from this.
    settings.Save();
    // The save in between wrote a good record, so it is spoilt once more. The flag can then come
    // only from the backup.
    spoil();
    save::openArchives();
    EXPECT_TRUE(Save_Settings::Load().tutorial_swipe_kick);
}

TEST(SettingsArchive, OneWhoseRecordHasLostItsNameNeverReplacesItsBackup)
{
    Save_Settings& settings = Soccer::saveSettings;
    settings.tutorial_swipe_kick = true;
    settings.Save();
    settings.Save();

    // As a flipped bit in the directory of the archive leaves it: whole, but without the settings.
    const storage::ZipEntry renamed{"SAVE_SETTINGS.xmm", xml::toText(settings)};
    storage::write(saveSettingsFile.path(),
                   storage::zipWith("", {&renamed, 1}, config::text("saves.settings_password")));
    save::openArchives();
    EXPECT_TRUE(Save_Settings::Load().tutorial_swipe_kick);
    EXPECT_TRUE(ValidateZipSettings(saveSettingsFile.backupPath()));
}

TEST(SettingsArchive, TheRetiredLanguageFlagGoesBackUnset)
{
    Soccer::saveSettings.set_Language = true;
    Soccer::saveSettings.Save();
    EXPECT_FALSE(Save_Settings::Load().set_Language);
}

TEST(PlainRecord, FallsBackToItsBackupAndPutsThatBack)
{
    // The second save turns the first into the backup, so the backup holds 1 and the record 2.
    for (const int weeks : {1, 2}) {
        Soccer::analytics.gameWeeks = weeks;
        Analytics::Save("Test");
    }
    storage::write(save::analytics.path(), "<Analytics>");
    EXPECT_EQ(Analytics::Load().gameWeeks, 1);
    // Load took its answer from the backup but left the broken file in place. This call puts the
    // backup's text there, so that both files match.
    save::analytics.restoreBackupIfUsed();
    EXPECT_EQ(storage::read(save::analytics.path()), storage::read(save::analytics.path_backup()));

    const LogCapture log;
    onFullDisk([] { Analytics::Save("Test"); });
    EXPECT_EQ(log.count("Analytics.Save: error = "), 2);
    EXPECT_EQ(Analytics::Load().gameWeeks, 1);
}

TEST(PlainRecord, OneThatDoesNotLoadNeverReplacesItsBackup)
{
    Soccer::analytics.gameWeeks = 1;
    Analytics::Save("Test");
    Analytics::Save("Test");
    storage::write(save::analytics.path(), "not a record");
    Soccer::analytics.gameWeeks = 2;
    Analytics::Save("Test");

    // The save before wrote 2 over a broken record. With that spoilt too, an answer of 1 shows
    // that the broken record did not push out the good backup.
    storage::write(save::analytics.path(), "not a record");
    EXPECT_EQ(Analytics::Load().gameWeeks, 1);
}

}
