/*
 * Puts damaged, unreadable or oversized files where the career, the settings and the journal are
 * kept, runs save::openArchives as a start of the game does, and checks what stays on disk, what
 * still loads and what the player is told. The fixture begins a bare career and saves the
 * settings; saveWeek then stamps a week into the career, so the week found later shows which save
 * survived. Where a round must not inherit what the last one noted, forgetFileCare and forgetNews
 * come before the next opening.
 */
#include "career/leagues/league.h"
#include "engine/system/config.h"
#include "engine/system/host.h"
#include "shell/diagnostics/error_report.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "shell/save/archive.h"
#include "shell/save/backups.h"
#include "shell/save/export.h"
#include "shell/save/file_care.h"
#include "shell/save/news.h"
#include "shell/save/opening.h"
#include "shell/save/save_data.h"
#include "shell/save/save_settings.h"
#include "shell/startup/bootstrap.h"
#include "squad/team.h"
#include "support/bare_career.h"
#include "support/disk_files.h"
#include "support/kill_at_change.h"
#include "support/log_capture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <unistd.h>

using Game_GlobalVar::saveFile;
using Game_GlobalVar::saveSettingsFile;
using save::News;
namespace fs = std::filesystem;

namespace {

void flipByte(std::string& bytes, std::size_t at)
{
    // Inverting every bit always changes the byte, whatever it was. An offset past the end throws
    // from at() instead of writing outside the string.
    bytes.at(at) = static_cast<char>(~bytes.at(at));
}

/// Flips a byte in the middle of an entry's stored data, so that it no longer reads out; its name and the rest of
/// the archive stay whole.
void spoilEntry(const fs::path& archive, std::string_view name)
{
    std::string bytes = storage::read(archive);
    // Reads a 16-bit little-endian number, as ZIP headers store them: the bytes 0x90 0x01 give
    // 0x90 | 0x01 << 8 = 400. The casts keep bytes above 0x7F from turning negative.
    const auto field = [&](std::size_t at) {
        return static_cast<unsigned char>(bytes.at(at)) | static_cast<unsigned char>(bytes.at(at + 1)) << 8;
    };
    // Walks the local file headers by their signature. The name length is at offset 26, the extra
    // field's length at 28, the stored size at 18, and the name begins at 30.
    for (std::size_t header = bytes.find("PK\3\4"); header != std::string::npos;
         header = bytes.find("PK\3\4", header + 4)) {
        const std::size_t nameLength = field(header + 26);
        if (bytes.compare(header + 30, nameLength, name) != 0)
            continue;
        // The size is 32 bits wide and read as two halves. It has to stand in the local header
        // itself for the middle to be found.
        const std::size_t stored = field(header + 18) | field(header + 20) << 16;
        // The data follows the name and the extra field. For a header at 0, a 9-letter name, no
        // extra field and 100 stored bytes, the byte flipped is 30 + 9 + 0 + 50 = 89.
        flipByte(bytes, header + 30 + nameLength + field(header + 28) + stored / 2);
        return storage::write(archive, bytes);
    }
    FAIL() << "no entry " << name;
}

// Searches what takeNews hands over. With `where` left empty, the place is not compared.
bool wasTold(News news, const std::string& where = {})
{
    const std::vector<save::Tidings> told = save::takeNews();
    return std::ranges::any_of(
        told, [&](const save::Tidings& each) { return each.news == news && (where.empty() || each.where == where); });
}

/// A tournament career in its first week, saved with all ten entries, and the settings.
class Opening : public testing::Test {
protected:
    void SetUp() override
    {
        beginBareCareer();
        Soccer::saveSettings.Save();
    }

    static void saveWeek(int week)
    {
        Soccer::saveData.weekNum = week;
        Soccer::saveData.Save();
    }

    LogCapture log;
};

TEST_F(Opening, OnlyTheRecordsOwnEntriesDecideAndEachFailsAlone)
{
    // None has a backup to turn to: each is opened for what it is.
    const struct {
        const char* entry;
        save::Soundness soundness;
    } spoilt[] = {
        {"NOTES.xml", save::Soundness::Sound},
        {"TACTICS.xml", save::Soundness::Playable},
        {"SQUAD.xml", save::Soundness::Unloadable},
    };
    for (const auto& [entry, soundness] : spoilt) {
        SCOPED_TRACE(entry);
        // Each round writes a new archive, so the damage of the round before is not carried into
        // it.
        fs::remove(saveFile.path());
        saveWeek(3);
        saveFile.write("NOTES.xml", std::string(400, 'n'));
        spoilEntry(saveFile.path(), entry);
        EXPECT_EQ(save::inspectCareer(saveFile.path()), soundness);

        // Even the career judged Unloadable stays and gives its week, as there is no backup and
        // the entry that holds the week was not the one spoilt.
        save::openArchives();
        EXPECT_TRUE(storage::exists(saveFile.path()));
        EXPECT_TRUE(Save_Data::Read());
        EXPECT_EQ(Save_Data::Load().weekNum, 3);
    }
}

TEST_F(Opening, ThePlayerHearsWhatTheStartDidWithTheSaves)
{
    saveWeek(4);
    Soccer::BackupSave();
    Soccer::BackupSaveSettings();
    // The backups were made at week 4 and the archive moves on to week 5, so a told week of 4 can
    // only come from the backup.
    saveWeek(5);
    storage::write(saveFile.path(), "not an archive");
    storage::write(saveSettingsFile.path(), "not an archive");
    save::openArchives();
    const std::vector<save::Tidings> restored = save::takeNews();
    EXPECT_THAT(restored, testing::Contains(testing::AllOf(testing::Field(&save::Tidings::news, News::CareerFromBackup),
                                                           testing::Field(&save::Tidings::week, 4))));
    EXPECT_THAT(restored, testing::Contains(testing::Field(&save::Tidings::news, News::SettingsFromBackup)));

    save::forgetNews();
    // Now the career's backup is damaged too and the settings have none, which leaves nothing to
    // restore for either.
    for (const fs::path& file : {saveFile.path(), saveFile.backupPath(), saveSettingsFile.path()})
        storage::write(file, "not an archive");
    fs::remove(saveSettingsFile.backupPath());
    save::openArchives();
    const std::vector<save::Tidings> begunAnew = save::takeNews();
    EXPECT_THAT(begunAnew, testing::Contains(testing::Field(&save::Tidings::news, News::CareerBegunAnew)));
    EXPECT_THAT(begunAnew, testing::Contains(testing::Field(&save::Tidings::news, News::SettingsBegunAnew)));
}

/// Whether every one of the files is there as it was: of its size, or still one that cannot be read.
testing::AssertionResult areUntouched(const std::vector<std::pair<fs::path, std::uintmax_t>>& files)
{
    for (const auto& [file, size] : files) {
        std::error_code error;
        // A file that cannot be read must have been listed with size 0, any other must still have
        // its listed size. The error_code overload makes a missing file count as changed instead
        // of throwing.
        if (isStillUnreadable(file) ? size != 0 : fs::file_size(file, error) != size || error)
            return testing::AssertionFailure() << file << " has changed";
    }
    return testing::AssertionSuccess();
}

/// The size that `areUntouched` expects of a file: none for one that cannot be read.
std::uintmax_t sizeOf(const fs::path& file)
{
    return isStillUnreadable(file) ? 0 : fs::file_size(file);
}

TEST_F(Opening, ASaveThatCannotBeReadIsNeverDeletedNorWrittenOver)
{
    saveWeek(2);
    Soccer::BackupSave();
    const std::string sound = storage::read(saveFile.path());
    const fs::path archive = saveFile.path();
    const fs::path backup = saveFile.backupPath();
    const struct {
        const char* whatIsThere;
        std::function<void()> arrange;
        fs::path unreadable;
    } cases[] = {
        {"the archive, beside a sound backup", [&] { makeUnreadable(archive); }, archive},
        {"the archive, without a backup", [&] { makeUnreadable(archive), fs::remove(backup); }, archive},
        {"the backup, beside a damaged archive",
         [&] { storage::write(archive, "not an archive"), makeUnreadable(backup); }, backup},
        {"the backup, without an archive", [&] { fs::remove(archive), makeUnreadable(backup); }, backup},
    };
    for (const auto& [whatIsThere, arrange, unreadable] : cases) {
        SCOPED_TRACE(whatIsThere);
        save::forgetNews();
        save::forgetFileCare();
        // Both files are made sound again before a case arranges its own trouble.
        storage::write(archive, sound);
        storage::write(backup, sound);
        arrange();
        // A damaged archive may be written over; the file that cannot be read, and a sound one, may not.
        std::vector<std::pair<fs::path, std::uintmax_t>> files;
        for (const fs::path& file : {archive, backup}) {
            // The unreadable file is matched by path first, so it is never read here, and
            // is_regular_file passes over a removed one. With the archive unreadable beside a
            // sound backup both are listed; with the archive damaged only the backup is.
            if (file == unreadable || (fs::is_regular_file(file) && storage::read(file) == sound))
                files.emplace_back(file, sizeOf(file));
        }

        save::openArchives();
        EXPECT_TRUE(wasTold(News::CareerUnreadable, unreadable.string()));
        EXPECT_TRUE(areUntouched(files));
        // Saving again, backing up and clearing each get a chance to replace or delete the listed
        // files, and none may take it.
        Game_GlobalFunc::ReSaveAll();
        Soccer::backUpSoundArchives();
        Soccer::ClearFiles(false);
        EXPECT_TRUE(areUntouched(files));
        EXPECT_TRUE(isStillUnreadable(unreadable));
    }
}

TEST_F(Opening, AnArchivePastTheReadLimitIsDamageAndTheBackupRulesApply)
{
    // The system gives such a file, but the game never writes one that large: it is no save of ours.
    saveWeek(4);
    Soccer::BackupSave();
    saveWeek(5);
    const fs::path archive = saveFile.path();
    // Growing the file to one byte past the limit is enough, and leaves its original bytes at the
    // front.
    fs::resize_file(archive, storage::largestRead + 1);
    save::openArchives();
    EXPECT_FALSE(wasTold(News::CareerUnreadable));
    // Week 4 in the archive's own place shows that the backup was put there, over the week 5 that
    // had grown too large.
    EXPECT_EQ(save::weekOfCareerIn(archive), 4);
    EXPECT_TRUE(Save_Data::Read());

    // The same damage again, this time with no backup: the file is removed and a new career
    // begins.
    fs::resize_file(archive, storage::largestRead + 1);
    fs::remove(saveFile.backupPath());
    save::forgetFileCare();
    save::openArchives();
    EXPECT_TRUE(wasTold(News::CareerBegunAnew));
    EXPECT_FALSE(fs::exists(archive));
    // The career that begins in its place is kept.
    beginBareCareer();
    saveWeek(1);
    EXPECT_EQ(save::weekOfCareerIn(archive), 1);
}

TEST_F(Opening, AJournalThatCannotBeReadIsLeftWithItsAsidesAndThePlayerHears)
{
    saveWeek(2);
    const fs::path journal = save::journal();
    // These stand for contents written aside, still waiting to be renamed into place. One belongs
    // to the career, the other to the keep folder.
    const fs::path asides[] = {saveFile.path().string() + ".tmp", save::keepFolder() / "ANALYTICS.xml.tmp"};
    const struct {
        const char* whatIsThere;
        std::function<void()> arrange;
    } cases[] = {
        {"a journal past the read limit",
         [&] { plant(journal, ""), fs::resize_file(journal, storage::largestRead + 1); }},
        {"a journal that the system will not give", [&] { makeUnreadable(journal); }},
    };
    for (const auto& [whatIsThere, arrange] : cases) {
        SCOPED_TRACE(whatIsThere);
        save::forgetNews();
        save::forgetFileCare();
        for (const fs::path& aside : asides)
            plant(aside, "week 3");
        arrange();

        save::openArchives();
        EXPECT_TRUE(wasTold(News::JournalUnreadable, journal.string()));
        // Nor does a save of this run take their place while the journal stays.
        saveWeek(3);
        Soccer::ClearFiles(false);
        // Neither the save of week 3 nor the clearing touched the archive, which still holds the
        // week saved before the first round.
        EXPECT_EQ(save::weekOfCareerIn(saveFile.path()), 2);
        for (const fs::path& aside : asides)
            EXPECT_EQ(onDisk(aside), "week 3") << aside;
        // is_regular_file follows links, so a link standing in the journal's place is asked for by
        // itself, and first.
        EXPECT_TRUE(fs::is_symlink(journal) || fs::is_regular_file(journal));
        fs::remove(journal);
    }
    // The capture spans both rounds, so 2 means one line for each, although a save and a clearing
    // followed each opening.
    EXPECT_EQ(log.count("the save journal cannot be read, it and the saves are left alone"), 2);
    EXPECT_EQ(log.count("names no save file"), 0);
}

TEST_F(Opening, TheStartRemovesWhatAKilledExportOrErrorReportLeftAside)
{
    saveWeek(2);
    const fs::path downloads = Game_GlobalFunc::GetAndroidDownloadFolder();
    const fs::path report = errorReportFolder() / "Game_1.log";
    fs::create_directories(report.parent_path());
    // Builds a test for files directly in the given folder under their final name, not a .tmp one.
    // The folder is captured by value, as the returned lambda outlives this call's parameter.
    const auto isPlaced = [](const fs::path& of) {
        return [of](const fs::path& file) { return file.parent_path() == of && file.extension() != ".tmp"; };
    };
    ASSERT_TRUE(isKilledDuring(isPlaced(downloads), [] { Game_GlobalFunc::ExportSaveGameToAndroidDownloadFolder(); }));
    ASSERT_TRUE(isKilledDuring(isPlaced(report.parent_path()), [&] { storage::write(report, "a report"); }));
    std::vector<fs::path> strays;
    for (const fs::path& folder : {downloads, report.parent_path()})
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            strays.push_back(entry.path());
    // One stray in each folder. Without this check the loop below could pass with nothing to look
    // for.
    ASSERT_EQ(strays.size(), 2);
    // What the player keeps there is theirs.
    const fs::path theirs[] = {downloads / "holiday.jpg.tmp", downloads / "SAVE_GAME_Club_S01W02.sav",
                               report.parent_path() / "notes.txt.tmp"};
    for (const fs::path& file : theirs)
        plant(file);

    save::openArchives();
    for (const fs::path& stray : strays)
        EXPECT_FALSE(fs::exists(stray)) << stray;
    for (const fs::path& file : theirs)
        EXPECT_TRUE(fs::exists(file)) << file;
}

TEST_F(Opening, SavesOfAnotherUserAreLeftAsTheyAre)
{
    // As the player finds them: the folders are theirs, the files belong to another user and only it may read them.
    // The test has a process of its own, which may give up being root for good.
    saveWeek(2);
    Soccer::BackupSave();
    Soccer::BackupSaveSettings();
    const std::vector<fs::path> saves = {saveFile.path(), saveFile.backupPath(), saveSettingsFile.path(),
                                         saveSettingsFile.backupPath()};
    for (const fs::path& file : saves)
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    // Root reads files whatever their permissions say, so the test has to become another user for
    // the refusal to be real.
    if (geteuid() == 0) {
        constexpr uid_t nobody = 65534;
        // The folders change hands while the saves stay root's. That must happen before root is
        // given up, as chown needs it.
        for (const fs::path& folder : {host::dataFolder(), save::keepFolder()})
            ASSERT_EQ(chown(folder.c_str(), nobody, nobody), 0) << std::strerror(errno);
        for (const fs::directory_entry& file : fs::directory_iterator(host::dataFolder())) {
            if (file.path().extension() == ".log") {
                ASSERT_EQ(chown(file.path().c_str(), nobody, nobody), 0);
            }
        }
        // The group goes first, since it could no longer be changed once the user is not root.
        // Setting the real, effective and saved ids together leaves no way back.
        if (setresgid(nobody, nobody, nobody) != 0 || setresuid(nobody, nobody, nobody) != 0)
            GTEST_SKIP() << "cannot become another user: " << std::strerror(errno);
    } else {
        for (const fs::path& file : saves)
            fs::permissions(file, fs::perms::none);
    }
    std::vector<std::pair<fs::path, std::uintmax_t>> files;
    for (const fs::path& file : saves)
        files.emplace_back(file, fs::file_size(file));

    save::openArchives();
    EXPECT_TRUE(wasTold(News::CareerUnreadable, saveFile.path().string()));
    EXPECT_FALSE(Save_Data::Read());
    Soccer::ClearFiles(false);
    Soccer::ClearSettings();
    Game_GlobalFunc::ReSaveAll();
    Game_GlobalFunc::ReSaveAllSettings();
    EXPECT_TRUE(areUntouched(files));
    // Shows that the system really refused an access during the test, so the files did not merely
    // go untried.
    EXPECT_GT(log.count("Permission denied"), 0);
}

}
