#include "driver/commands.h"
#include "driver/hands.h"
#include "driver/monkey.h"
#include "driver/staging.h"
#include "engine/core/objects/stage.h"
#include "engine/storage/xml.h"
#include "match/match.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "shell/save/archive.h"
#include "shell/save/backups.h"
#include "shell/save/file_care.h"
#include "shell/save/news.h"
#include "shell/save/save_data.h"
#include "shell/startup/bootstrap.h"
#include "squad/member.h"
#include "squad/team.h"
#include "support/bare_career.h"
#include "support/log_capture.h"
#include "support/reopening.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>

using Football::Game_State;
using Game_GlobalVar::saveFile;
using save::News;
namespace fs = std::filesystem;

namespace {

const std::string noSquad = xml::toText(std::vector<MemberPtr>{});

/// The whole game, on the practice hub of a tournament career in its second week, backed up after its first match.
class Bootstrap : public testing::Test {
protected:
    void SetUp() override
    {
        driver::staging::openHub(1);
        playFirstWeek();
        save::forgetNews();
    }

    /// Runs the bootstrap again over the saves as they are, and says whether the career went on. Either way the game
    /// must come to rest, having started again once at most, for a turn to the backup or a career begun anew.
    bool reopen()
    {
        const auto starts = [this] { return log.count("new game state = BEGIN<"); };
        const int startsBefore = starts();
        Soccer::Restart("", true);
        driver::waitUntil([] { return Soccer::State == Game_State::PRACTICE || Soccer::isChoosingNation(); }, 5);
        const int startsToRest = starts();
        driver::wait(2);
        EXPECT_EQ(starts(), startsToRest) << "the start turns in a circle";
        EXPECT_LE(startsToRest - startsBefore, 2);
        return Soccer::State == Game_State::PRACTICE;
    }

    static bool wasTold(News news, const fs::path& where)
    {
        // The screens take the news as soon as they run.
        const std::vector<save::Tidings>& told = save::toldThisRun();
        return std::ranges::any_of(
            told, [&](const save::Tidings& each) { return each.news == news && each.where == where.string(); });
    }

    LogCapture log;
};

/// Whether the career backup holds that week of a career of this game, whole.
testing::AssertionResult backupHoldsWeek(int week)
{
    if (!Game_GlobalFunc::ValidateZip(saveFile.backupPath()))
        return testing::AssertionFailure() << "the backup is not sound";
    const Save_Data backup = xml::fromText<Save_Data>(inBackup("SAVE_DATA.xml"));
    if (!backup.matchesGame() || backup.weekNum != week)
        return testing::AssertionFailure() << "the backup holds week " << backup.weekNum;
    return testing::AssertionSuccess();
}

TEST_F(Bootstrap, AnArchiveThatCannotBeReplacedLetsTheSoundBackupBePlayedAndKeptWhole)
{
    const fs::path archive = saveFile.path();
    const struct {
        const char* inTheWay;
        std::function<void()> arrange;
        std::function<void()> free;
    } cases[] = {
        {"a folder", [&] { fs::remove(archive), storage::write(archive / "the player's.txt", "kept"); },
         [&] { fs::remove_all(archive); }},
        {"a file that cannot be read", [&] { makeUnreadable(archive); }, [&] { fs::remove(archive); }},
    };
    for (const auto& [inTheWay, arrange, free] : cases) {
        SCOPED_TRACE(inTheWay);
        save::forgetFileCare();
        save::forgetNews();
        const int week = Soccer::saveData.weekNum;
        ASSERT_TRUE(backupHoldsWeek(week));
        arrange();

        // The career goes on from its backup, and the player hears that its file cannot be replaced.
        ASSERT_TRUE(reopen());
        EXPECT_EQ(Soccer::saveData.weekNum, week);
        EXPECT_TRUE(wasTold(News::CareerFileStuck, archive));
        const std::vector<save::Tidings>& told = save::toldThisRun();
        EXPECT_THAT(told, testing::Contains(testing::AllOf(testing::Field(&save::Tidings::news, News::CareerFromBackup),
                                                           testing::Field(&save::Tidings::week, week))));
        Soccer::backUpSoundArchives();
        EXPECT_TRUE(backupHoldsWeek(week));

        // Freed, as the notice invites, the place takes the career as it is played on; the next launch continues it
        // and backs it up.
        free();
        driver::staging::kickOff();
        Soccer::matchCurrent->score_teamPlayer = 1;
        Soccer::post(Game_State::MATCH_OVER_INIT);
        driver::goHome();
        EXPECT_TRUE(backupHoldsWeek(week));
        save::forgetFileCare();
        ASSERT_TRUE(reopen());
        EXPECT_EQ(Soccer::saveData.weekNum, week + 1);
        EXPECT_TRUE(backupHoldsWeek(week + 1));
    }
}

TEST_F(Bootstrap, ARefusedArchiveThatCannotBeReplacedIsRefusedOnce)
{
    // The start refuses a career without a squad, and cannot put anything in its place.
    saveFile.write("SQUAD.xml", noSquad);
    const std::string archive = saveFile.path().string();
    if (std::system(("chattr +i '" + archive + "' 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "needs chattr, and the right to use it";
    struct Unlock {
        std::string archive;
        ~Unlock() { std::system(("chattr -i '" + archive + "'").c_str()); }
    } unlock{archive};
    const std::string backup = storage::read(saveFile.backupPath());

    fs::rename(saveFile.backupPath(), saveFile.backupPath().string() + ".aside");
    for (const bool hasBackup : {false, true}) {
        SCOPED_TRACE(hasBackup ? "with a backup" : "without a backup");
        save::forgetFileCare();
        save::forgetNews();
        if (hasBackup)
            fs::rename(saveFile.backupPath().string() + ".aside", saveFile.backupPath());
        const LogCapture refusals;

        // A sound backup is played where it is.
        EXPECT_EQ(reopen(), hasBackup);
        EXPECT_EQ(refusals.count("squad load error! - RESTARTING"), 1);
        EXPECT_TRUE(wasTold(News::CareerFileStuck, saveFile.path()));
        // After a match too, the refused archive never takes the backup's place.
        Soccer::backUpSoundArchives();
        EXPECT_EQ(storage::exists(saveFile.backupPath()), hasBackup);
    }
    EXPECT_EQ(storage::read(saveFile.backupPath()), backup);
}

TEST_F(Bootstrap, ARefusedCareerTurnsToABackupWhoseLesserRecordIsRemade)
{
    const std::string tactics = saveFile.read("TACTICS.xml");
    saveFile.write("TACTICS.xml", "<broken");
    Soccer::BackupSave();
    saveFile.write("TACTICS.xml", tactics);
    saveFile.write("SQUAD.xml", noSquad);

    ASSERT_TRUE(reopen());
    EXPECT_EQ(Soccer::saveData.weekNum, 2);
    EXPECT_FALSE(Soccer::teamPlayer->squad.empty());
    EXPECT_EQ(log.count("Soccer.OnStart: tactics load error! Recreating file!"), 1);
    const std::vector<save::Tidings>& told = save::toldThisRun();
    EXPECT_THAT(told, testing::Contains(testing::AllOf(testing::Field(&save::Tidings::news, News::CareerFromBackup),
                                                       testing::Field(&save::Tidings::week, 2))));
}

TEST_F(Bootstrap, ABackupThatCannotTakeItsArchivesPlaceIsPlayedWhereItIsUntilTheArchiveIsFree)
{
    // Offered a new career instead, the player would have it saved there once the file is freed, and the next launch
    // would back it up over the old career's last copy.
    const fs::path archive = saveFile.path();
    const struct {
        const char* archiveHolds;
        std::function<void()> arrange;
    } cases[] = {
        {"a career that the start refuses", [] { saveFile.write("SQUAD.xml", noSquad); }},
        {"damage", [&] { saveFile.flush(), storage::write(archive, "not an archive"); }},
    };
    struct Lift {
        ~Lift() { storage::refuseCalls({}); }
    } lift;
    for (const auto& [archiveHolds, arrange] : cases) {
        SCOPED_TRACE(archiveHolds);
        const int week = Soccer::saveData.weekNum;
        ASSERT_TRUE(backupHoldsWeek(week));
        arrange();
        storage::refuseCalls([&](storage::Call, const fs::path& file) {
            return file.string().starts_with(archive.string()) ? EPERM : 0;
        });

        // Launch after launch while the archive cannot be replaced, the old career is played from its backup, which
        // stays whole; the first hears why.
        for (int launch = 0; launch < 2; ++launch) {
            save::forgetFileCare();
            save::forgetNews();
            ASSERT_TRUE(reopen());
            EXPECT_EQ(Soccer::saveData.weekNum, week);
            if (launch == 0) {
                EXPECT_TRUE(wasTold(News::CareerFileStuck, archive));
                EXPECT_THAT(save::toldThisRun(),
                            testing::Contains(testing::Field(&save::Tidings::news, News::CareerFromBackup)));
            }
            Soccer::backUpSoundArchives();
            EXPECT_TRUE(backupHoldsWeek(week));
        }

        // Freed, the archive takes the career as it is played on, and later launches continue and back it up.
        storage::refuseCalls({});
        driver::staging::kickOff();
        Soccer::matchCurrent->score_teamPlayer = 1;
        Soccer::post(Game_State::MATCH_OVER_INIT);
        driver::goHome();
        for (int launch = 0; launch < 2; ++launch) {
            save::forgetFileCare();
            ASSERT_TRUE(reopen());
            EXPECT_EQ(Soccer::saveData.weekNum, week + 1);
            EXPECT_TRUE(backupHoldsWeek(week + 1));
        }
    }
}

}
