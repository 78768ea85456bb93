#include "career/leagues/league.h"
#include "engine/storage/files.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "shell/save/archive.h"
#include "shell/save/clearing.h"
#include "shell/save/file_care.h"
#include "shell/save/opening.h"
#include "shell/save/save_data.h"
#include "squad/team.h"
#include "support/bare_career.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

using Game_GlobalVar::saveFile;
namespace fs = std::filesystem;

namespace {

/// A career whose last backup could not be put in place, as a folder stood in the backup's place: it waits aside.
void saveWithBackupWaiting(const fs::path& inTheWay)
{
    beginBareCareer();
    Soccer::saveData.weekNum = 6;
    Soccer::saveData.Save();
    fs::create_directories(inTheWay);
    storage::holdWrites();
    storage::copy(saveFile.path(), saveFile.backupPath());
    storage::copy(saveFile.path(), saveFile.path());
    EXPECT_THROW(storage::releaseWrites(save::journal()), storage::Error);
}

TEST(ACareerThatHasEnded, DoesNotComeBackFromABackupThatWaitedBehindAFolder)
{
    LogCapture log;
    const fs::path backup = saveFile.backupPath();
    // An empty folder and one with something in it: neither is the game's to delete.
    for (const fs::path& inTheWay : {backup, backup / "the player's"}) {
        SCOPED_TRACE(inTheWay.string());
        saveWithBackupWaiting(inTheWay);
        ASSERT_TRUE(storage::exists(backup)) << "the backup does not wait";

        Soccer::ClearFiles(false);
        EXPECT_TRUE(fs::is_directory(inTheWay));
        EXPECT_FALSE(fs::exists(saveFile.path()));

        // The folder goes, and the game starts again.
        fs::remove_all(backup);
        save::forgetFileCare();
        save::openArchives();
        EXPECT_FALSE(fs::exists(backup));
        EXPECT_FALSE(Save_Data::Read());
    }
}

}
