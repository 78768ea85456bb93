/*
 * Ends a career whose archive is sound but whose backup cannot be read, through
 * Soccer::ClearFiles, and then opens the saves again as a new start would. The archive has to go,
 * the backup has to stay.
 */
#include "career/leagues/league.h"
#include "engine/storage/files.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "shell/save/archive.h"
#include "shell/save/file_care.h"
#include "shell/save/opening.h"
#include "shell/save/save_data.h"
#include "shell/startup/bootstrap.h"
#include "squad/team.h"
#include "support/bare_career.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

using Game_GlobalVar::saveFile;
namespace fs = std::filesystem;

namespace {

TEST(ACareerThatHasEnded, GoesWhenItsBackupCannotBeReadAndTheBackupStays)
{
    LogCapture log;
    beginBareCareer();
    Soccer::saveData.weekNum = 6;
    Soccer::saveData.Save();
    const fs::path backup = saveFile.backupPath();
    makeUnreadable(backup);

    Soccer::ClearFiles(false);
    EXPECT_FALSE(fs::exists(saveFile.path()));
    EXPECT_TRUE(isStillUnreadable(backup));
    // The next start neither continues the career that has ended nor is kept from a new one.
    EXPECT_TRUE(save::mayContinueCareer());
    // Drops what this run noted about the files, so that openArchives judges them anew from what
    // is on disk.
    save::forgetFileCare();
    save::openArchives();
    EXPECT_FALSE(Save_Data::Read());
    EXPECT_TRUE(isStillUnreadable(backup));
}

}
