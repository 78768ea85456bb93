/*
 * Exports a career, changes the one being played, marks its file as stuck and then imports the
 * export. The import must still be written, and the game must reach PRACTICE with the exported
 * cash.
 */
#include "driver/hands.h"
#include "driver/staging.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "shell/save/archive.h"
#include "shell/save/export.h"
#include "shell/save/file_care.h"
#include "shell/save/save_data.h"
#include "shell/startup/bootstrap.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

using Football::Game_State;
using Game_GlobalVar::saveFile;
namespace fs = std::filesystem;

namespace {

TEST(AnImport, ContinuesTheCareerItBringsAfterTheCareersFileWasFoundStuck)
{
    LogCapture log;
    driver::staging::openHub(1);
    Game_GlobalFunc::ExportSaveGameToAndroidDownloadFolder();
    const fs::path downloads = Game_GlobalFunc::GetAndroidDownloadFolder();
    // Takes the first entry, so the folder may hold nothing but the export.
    fs::rename(fs::directory_iterator(downloads)->path(), downloads / "SAVE_GAME.sav");
    // The career played gets -1 while the exported amount is kept, so the last check holds only if
    // the imported career was loaded.
    const int cash = std::exchange(Soccer::saveData.cash, -1);
    Soccer::saveData.Save();
    // Earlier in this run the career's file could not be replaced; now it can.
    save::markCareerStuck(saveFile.path());

    Game_GlobalFunc::ImportSaveGameFromAndroidDownloadFolder();
    ASSERT_EQ(log.count("save game imported from download folder"), 1);
    driver::waitUntil([] { return Soccer::State == Game_State::PRACTICE || Soccer::isChoosingNation(); }, 5);
    ASSERT_EQ(Soccer::State, Game_State::PRACTICE);
    EXPECT_EQ(Soccer::saveData.cash, cash);
}

}
