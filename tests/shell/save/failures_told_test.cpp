// The player hears of every failure to save or to back up that follows one that worked, and not again while nothing
// has worked since.

#include "engine/storage/files.h"
#include "shell/globals/global_vars.h"
#include "shell/save/archive.h"
#include "shell/save/backups.h"
#include "shell/save/batch.h"
#include "shell/save/club_names.h"
#include "shell/save/news.h"
#include "shell/save/opening.h"
#include "shell/save/record.h"
#include "shell/save/save_data.h"
#include "shell/save/save_settings.h"
#include "support/bare_career.h"
#include "support/full_disk.h"
#include "support/log_capture.h"
#include "support/news_told.h"

#include <gtest/gtest.h>

using Game_GlobalVar::saveFile;
using Game_GlobalVar::saveSettingsFile;
using save::News;
namespace fs = std::filesystem;

namespace {

class FailuresTold : public testing::Test {
protected:
    void SetUp() override
    {
        beginBareCareer();
        save::openArchives();
        Soccer::saveData.Save();
        Soccer::saveSettings.Save();
        // Both archives have been written once by now. News from the set-up is dropped, so the
        // counts in each test start from zero.
        save::forgetNews();
    }

    LogCapture log;
};

/// A folder where the file goes: the system refuses every write to it until it is gone.
void blockWith(const fs::path& file, bool isBlocked)
{
    // Works from either state, as it clears a file as well as a folder left by an earlier call.
    // With isBlocked false the place is simply left empty, and the file that stood there is gone.
    fs::remove_all(file);
    if (isBlocked)
        fs::create_directories(file / "inside");
}

TEST_F(FailuresTold, ASaveThatFailsAgainAfterOneThatWorkedIsToldAgain)
{
    const fs::path file = saveSettingsFile.path();
    // Blocking the place deletes the archive, so its bytes are kept here and written back before
    // the save that has to work.
    const std::string sound = storage::read(file);
    const auto saveSettings = [] {
        ++Soccer::saveSettings.setting_Goals;
        Soccer::saveSettings.Save();
    };
    // Only the settings' file is blocked, so this step holds one record that could be written
    // beside one that could not. The batch closes when the lambda returns.
    const auto saveStep = [&] {
        const save::Batch batch;
        Soccer::saveData.Save();
        saveSettings();
    };
    // The same sequence runs for a lone record and for a step: two failures count as 1, the save
    // that works leaves it at 1, and the failure after it makes 2.
    for (const auto& save : {std::function<void()>(saveSettings), std::function<void()>(saveStep)}) {
        save::forgetNews();
        blockWith(file, true);
        save();
        save();
        EXPECT_EQ(timesTold(News::SaveFailed), 1) << "told once while nothing has worked since";

        blockWith(file, false);
        storage::write(file, sound);
        save();
        EXPECT_EQ(timesTold(News::SaveFailed), 1);
        blockWith(file, true);
        save();
        EXPECT_EQ(timesTold(News::SaveFailed), 2) << "told again after a save that worked";
    }
}

TEST_F(FailuresTold, ABackupThatCannotBeWrittenIsToldWithItsPlace)
{
    const struct {
        const char* refusal;
        void (*backUp)();
        fs::path backup;
        bool isFull;
    } cases[] = {
        {"the career's on a full disk", Soccer::BackupSave, saveFile.backupPath(), true},
        {"the settings' on a full disk", Soccer::BackupSaveSettings, saveSettingsFile.backupPath(), true},
        {"a folder in the settings' backup's place", Soccer::BackupSaveSettings, saveSettingsFile.backupPath(), false},
    };
    for (const auto& [refusal, backUp, backup, isFull] : cases) {
        SCOPED_TRACE(refusal);
        save::forgetNews();
        // Fails one backup in the way the case asks for. The folder is taken away again
        // afterwards, so the plain backUp() below finds its place free. Blocking also deletes a
        // backup made before.
        const auto failToBackUp = [&, backUp = backUp, isFull = isFull, backup = backup] {
            if (isFull)
                return onFullDisk(backUp);
            blockWith(backup, true);
            backUp();
            blockWith(backup, false);
        };
        failToBackUp();
        failToBackUp();
        ASSERT_EQ(timesTold(News::BackupFailed), 1);
        EXPECT_EQ(save::toldThisRun().back().where, backup.string());

        backUp();
        // Makes sure that the backup between the failures really reached the disk; otherwise the
        // second telling would prove nothing.
        EXPECT_TRUE(fs::is_regular_file(backup));
        failToBackUp();
        EXPECT_EQ(timesTold(News::BackupFailed), 2) << "told again after a backup that worked";
    }
}

// A file of the keep folder saved on its own, outside any step's batch.
TEST_F(FailuresTold, AKeepFileThatCannotBeWrittenIsToldWithItsPlace)
{
    const fs::path file = save::clubNames.path();
    Soccer::edit_ClubNameList = {{"ESP_01", "Quillford Rovers"}};
    blockWith(file, true);
    Save_EditClubName::Save();
    ASSERT_EQ(timesTold(News::SaveFailed), 1);
    EXPECT_EQ(save::toldThisRun().back().where, file.string());

    blockWith(file, false);
    Save_EditClubName::Save();
    // The one club set above comes back, so the save in between worked and the next failure counts
    // as new.
    EXPECT_EQ(Save_EditClubName::Load().size(), 1);
    blockWith(file, true);
    Save_EditClubName::Save();
    EXPECT_EQ(timesTold(News::SaveFailed), 2) << "told again after a save that worked";
}

}
