#include "engine/storage/files.h"
#include "shell/globals/global_vars.h"
#include "shell/save/archive.h"
#include "shell/save/backups.h"
#include "shell/save/file_care.h"
#include "shell/save/opening.h"
#include "shell/save/save_data.h"
#include "shell/startup/bootstrap.h"
#include "support/bare_career.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

using Game_GlobalVar::saveFile;
namespace fs = std::filesystem;

namespace {

/// A career that has ended leaves files that the disk would not let go of at that moment. Once the next career's
/// file has been written, what was learnt of them is old news: that career is backed up as any other, unless the
/// backup beside it may be all that is left of a career that could not be put back.
TEST(ACareersFileThatCouldNotBeReplaced, IsBackedUpAgainOnceNewContentTakesItsPlace)
{
    LogCapture log;
    const fs::path archive = saveFile.path();
    const fs::path backup = saveFile.backupPath();
    const auto refuseRemoving = [](const fs::path& refused) {
        storage::refuseCalls([=](storage::Call call, const fs::path& file) {
            return call == storage::Call::Remove && file == refused ? EIO : 0;
        });
    };
    const struct {
        const char* whatHappened;
        std::function<void()> arrange;
        int backedUpWeek;
    } cases[] = {
        {"the ended career's file stayed", [&] { refuseRemoving(archive), Soccer::ClearFiles(false); }, 1},
        {"the ended career's backup stayed", [&] { refuseRemoving(backup), Soccer::ClearFiles(false); }, 1},
        {"the career could not be put back from its backup", [&] { save::markCareerStuck(archive); }, 6},
    };
    for (const auto& [whatHappened, arrange, backedUpWeek] : cases) {
        SCOPED_TRACE(whatHappened);
        save::forgetFileCare();
        beginBareCareer();
        Soccer::saveData.weekNum = 6;
        Soccer::saveData.Save();
        Soccer::BackupSave();
        arrange();
        storage::refuseCalls({});
        ASSERT_TRUE(save::isCareerStuck());

        beginBareCareer();
        Soccer::saveData.weekNum = 1;
        Soccer::saveData.Save();
        Soccer::BackupSave();
        EXPECT_EQ(save::weekOfCareerIn(backup), backedUpWeek);
    }
}

}
