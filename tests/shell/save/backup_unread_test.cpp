#include "career/leagues/league.h"
#include "engine/storage/files.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "shell/save/archive.h"
#include "shell/save/backups.h"
#include "shell/save/news.h"
#include "shell/save/opening.h"
#include "shell/save/save_data.h"
#include "squad/team.h"
#include "support/bare_career.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

using Game_GlobalVar::saveFile;
namespace fs = std::filesystem;

namespace {

TEST(ABackupThatCannotBeRead, LetsANewCareerBeSavedInTheDamagedArchivesPlace)
{
    LogCapture log;
    beginBareCareer();
    Soccer::saveData.Save();
    // The backup may hold the career, but the system does not give it.
    const fs::path backup = saveFile.backupPath();
    makeUnreadable(backup);
    storage::write(saveFile.path(), "not an archive");

    save::openArchives();
    ASSERT_TRUE(std::ranges::any_of(save::toldThisRun(), [&](const save::Tidings& each) {
        return each.news == save::News::CareerUnreadable && each.where == backup.string();
    }));
    // The first save of the career that is chosen now.
    Soccer::saveData.weekNum = 1;
    Soccer::saveData.Save();
    EXPECT_TRUE(Game_GlobalFunc::ValidateZip());
    EXPECT_EQ(Save_Data::Load().weekNum, 1);
    EXPECT_TRUE(isStillUnreadable(backup));
}

}
