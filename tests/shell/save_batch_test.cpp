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
#include "support/full_disk.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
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

    static std::vector<int> weeksOnDisk()
    {
        saveFile.discard();
        Game_GlobalVar::saveSettingsFile.discard();
        const int career = xml::fromText<Save_Data>(saveFile.open(saveFile.path()).extract("SAVE_DATA.xml")).weekNum;
        return {career, Save_Settings::Load().setting_Goals, Analytics::Load().gameWeeks};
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

TEST_F(SaveBatch, ASaveThatFailsIsToldOnce)
{
    onFullDisk([] {
        saveData.weekNum = 2;
        saveData.Save();
        const save::Batch batch;
        saveWeek(2);
    });
    EXPECT_THAT(newsTold(), testing::ElementsAre(save::News::SaveFailed));
    EXPECT_THAT(weeksOnDisk(), testing::ElementsAre(1, 1, 1));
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
