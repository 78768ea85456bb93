#include "career/leagues/league.h"
#include "engine/storage/files.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "shell/save/archive.h"
#include "shell/save/backups.h"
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

TEST(ABackupThatCannotBeRead, IsKeptApartFromTheNewCareerSavedInTheDamagedArchivesPlace)
{
    LogCapture log;
    beginBareCareer();
    Soccer::saveData.weekNum = 6;
    Soccer::saveData.Save();
    Soccer::BackupSave();
    // The backup holds the career, but the system does not give it.
    const fs::path backup = saveFile.backupPath();
    const std::string career = storage::read(backup);
    makeUnreadable(backup);
    storage::write(saveFile.path(), "not an archive");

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

}
