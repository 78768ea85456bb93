/*
 * Saves a career on a working disk, then repeats the save on a full one, first as a lone record
 * and then inside a save::Batch. Each round checks that the failure is logged under the right name
 * and that the other name does not appear.
 */
#include "career/leagues/league.h"
#include "shell/game_state.h"
#include "shell/save/batch.h"
#include "shell/save/opening.h"
#include "shell/save/save_data.h"
#include "shell/save/save_settings.h"
#include "squad/team.h"
#include "support/bare_career.h"
#include "support/full_disk.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace {

TEST(ASaveThatFails, IsLoggedUnderTheNameOfWhatFailed)
{
    beginBareCareer();
    save::openArchives();
    Soccer::saveData.Save();

    struct Case {
        const char* what;
        bool isBatch;
        const char* logged;
        const char* notLogged;
    };
    // The record alone comes first: after a step that failed, the next save carries that step with it, as a batch.
    for (const Case& each : {
             Case{"a record alone", false, "Game_GlobalFunc.CompressFileWithPassword: error = ", "Save.Batch"},
             Case{"a step", true, "Save.Batch: error = ", "CompressFileWithPassword: error = "},
         }) {
        SCOPED_TRACE(each.what);
        LogCapture log;
        onFullDisk([&] {
            // The optional lives until the lambda returns, so a step is also closed on the full
            // disk. With nullopt no batch is open here and each Save stands alone.
            const std::optional<save::Batch> batch = each.isBatch ? std::make_optional<save::Batch>() : std::nullopt;
            Soccer::saveData.weekNum = 2;
            Soccer::saveData.Save();
            Soccer::saveSettings.Save();
        });
        EXPECT_GE(log.count(each.logged), 1);
        EXPECT_EQ(log.count(each.notLogged), 0);
    }
}

}
