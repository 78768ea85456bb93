// An export or an import that the disk refuses is told, and leaves the career played as it was.

#include "driver/monkey.h"
#include "driver/staging.h"
#include "engine/storage/files.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "shell/save/archive.h"
#include "shell/save/batch.h"
#include "shell/save/export.h"
#include "shell/save/news.h"
#include "shell/save/save_data.h"
#include "shell/save/save_settings.h"
#include "squad/member.h"
#include "squad/team.h"
#include "support/log_capture.h"
#include "support/news_told.h"
#include "support/reopening.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

using Game_GlobalVar::saveFile;
using save::News;
namespace fs = std::filesystem;

namespace {

/// The disk refuses to open any file for writing in that folder, as a full or failing one would.
void refuseOpeningIn(const fs::path& folder)
{
    storage::refuseCalls([folder](storage::Call call, const fs::path& file) {
        return call == storage::Call::Open && file.parent_path() == folder ? EIO : 0;
    });
}

class ACareerCopied : public testing::Test {
protected:
    void SetUp() override
    {
        driver::staging::openHub(1);
        playFirstWeek();
        Soccer::saveData.cash += 1234;
        Soccer::saveData.Save();
        cash = Soccer::saveData.cash;
    }
    void TearDown() override { storage::refuseCalls({}); }

    /// Exports the career and leaves the copy where an import looks for it.
    static void offerTheExport()
    {
        Game_GlobalFunc::ExportSaveGameToAndroidDownloadFolder();
        const fs::path downloads = Game_GlobalFunc::GetAndroidDownloadFolder();
        fs::rename(fs::directory_iterator(downloads)->path(), downloads / "SAVE_GAME.sav");
    }

    /// A week that the disk refuses: it is carried, to go out with the next save that can be written.
    static void refuseAWeek(const std::function<void()>& changes)
    {
        refuseOpeningIn(saveFile.path().parent_path());
        const save::Batch week;
        changes();
    }

    LogCapture log;
    int cash = 0;
};

TEST_F(ACareerCopied, ByAnExportThatTheDiskRefusesIsToldAndTheNextExportWorks)
{
    const fs::path downloads = Game_GlobalFunc::GetAndroidDownloadFolder();
    refuseOpeningIn(downloads);
    Game_GlobalFunc::ExportSaveGameToAndroidDownloadFolder();
    Game_GlobalFunc::ExportSaveGameToAndroidDownloadFolder();
    EXPECT_EQ(timesTold(News::ExportFailed), 1);
    ASSERT_FALSE(fs::exists(downloads) && !fs::is_empty(downloads));

    storage::refuseCalls({});
    Game_GlobalFunc::ExportSaveGameToAndroidDownloadFolder();
    ASSERT_EQ(std::distance(fs::directory_iterator(downloads), {}), 1);
    EXPECT_EQ(storage::read(fs::directory_iterator(downloads)->path()), storage::read(saveFile.path()));
    // Once one has worked, a failure is news again.
    refuseOpeningIn(downloads);
    Game_GlobalFunc::ExportSaveGameToAndroidDownloadFolder();
    EXPECT_EQ(timesTold(News::ExportFailed), 2);

    storage::refuseCalls({});
    ASSERT_TRUE(reopenCareer());
    EXPECT_EQ(Soccer::saveData.cash, cash);
}

TEST_F(ACareerCopied, ByAnImportThatTheDiskRefusesIsToldAndTheCareerPlayedStays)
{
    offerTheExport();
    ++Soccer::saveData.cash;
    Soccer::saveData.Save();

    refuseOpeningIn(saveFile.path().parent_path());
    Game_GlobalFunc::ImportSaveGameFromAndroidDownloadFolder();
    storage::refuseCalls({});
    EXPECT_EQ(timesTold(News::ImportFailed), 1);
    EXPECT_EQ(log.count("save game imported from download folder"), 0);
    EXPECT_EQ(Save_Data::Load().cash, cash + 1);
    ASSERT_TRUE(reopenCareer());
    EXPECT_EQ(Soccer::saveData.cash, cash + 1);
}

TEST_F(ACareerCopied, ByAnImportRefusedBesideAStepStillCarriedIsNotCarriedOnUnderTheCareerPlayed)
{
    offerTheExport();

    refuseAWeek([] {
        ++Soccer::saveData.cash;
        Soccer::saveData.Save();
    });
    const std::string carried = storage::read(saveFile.path());
    Game_GlobalFunc::ImportSaveGameFromAndroidDownloadFolder();
    EXPECT_EQ(timesTold(News::ImportFailed), 1);
    // The refused import is no part of that week: played on, the career is the one played, whole.
    EXPECT_TRUE(storage::read(saveFile.path()) == carried);
    storage::refuseCalls({});
    Soccer::saveData.Save();
    ASSERT_TRUE(reopenCareer());
    EXPECT_EQ(Soccer::saveData.cash, cash + 1);
}

TEST_F(ACareerCopied, ImportedOverAWeekThatCouldNotBeSavedIsNotMixedWithThatWeek)
{
    offerTheExport();
    const std::string offeredName = Soccer::teamPlayer->squad.front()->getName();

    // The renamed player stays held, to go out with the next save of the career.
    refuseAWeek([] {
        Soccer::teamPlayer->squad.front()->setNameEdits("Played", "Week");
        Soccer::teamPlayer->Save();
    });
    storage::refuseCalls({});
    Game_GlobalFunc::ImportSaveGameFromAndroidDownloadFolder();
    ASSERT_TRUE(driver::staging::reaches(Football::Game_State::PRACTICE, 5));
    EXPECT_EQ(timesTold(News::ImportFailed), 0);

    // The career offered is played whole: the week it replaced goes out with none of it.
    Soccer::saveData.Save();
    ASSERT_TRUE(reopenCareer());
    EXPECT_EQ(Soccer::teamPlayer->squad.front()->getName(), offeredName);
    EXPECT_EQ(Soccer::saveData.cash, cash);
}

TEST_F(ACareerCopied, ByAnImportLeftWaitingToBePutInPlaceStandsAndIsPlayedWhole)
{
    offerTheExport();

    refuseAWeek([] {
        ++Soccer::saveData.cash;
        Soccer::saveData.Save();
        ++Soccer::saveSettings.setting_Goals;
        Soccer::saveSettings.Save();
    });
    // The copy goes out with that week, listed; only the career's own rename is refused, so it waits for the next
    // write or start to put it in place.
    storage::refuseCalls([](storage::Call call, const fs::path& file) {
        return call == storage::Call::Rename && file == saveFile.path() ? EIO : 0;
    });
    Game_GlobalFunc::ImportSaveGameFromAndroidDownloadFolder();
    storage::refuseCalls({});
    EXPECT_EQ(timesTold(News::ImportFailed), 0);
    ASSERT_TRUE(driver::staging::reaches(Football::Game_State::PRACTICE, 5));
    Soccer::saveData.Save();
    ASSERT_TRUE(reopenCareer());
    EXPECT_EQ(Soccer::saveData.cash, cash);
}

}
