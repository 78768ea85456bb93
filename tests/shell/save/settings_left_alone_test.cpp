/*
 * With a folder standing where the settings file belongs, opening the archives must still load the
 * values saved earlier. Neither a batched save, the backup calls nor a full re-save may then
 * change the backup's bytes or clear the folder away.
 */
#include "engine/storage/files.h"
#include "shell/globals/global_vars.h"
#include "shell/save/archive.h"
#include "shell/save/backups.h"
#include "shell/save/batch.h"
#include "shell/save/file_care.h"
#include "shell/save/news.h"
#include "shell/save/opening.h"
#include "shell/save/save_settings.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

using Game_GlobalVar::saveSettingsFile;
namespace fs = std::filesystem;

namespace {

// A folder in the settings' place is no settings to judge: the lessons that their backup holds must outlive the run.
TEST(SettingsLeftAlone, KeepTheirBackupAndItsLessonsThroughTheRunsSaves)
{
    LogCapture log;
    Soccer::saveSettings.tutorial_start = true;
    Soccer::saveSettings.Save();
    Soccer::BackupSaveSettings();
    const fs::path file = saveSettingsFile.path();
    const std::string backup = storage::read(saveSettingsFile.backupPath());
    fs::remove(file);
    // The entry inside keeps the folder from being empty, so a plain remove fails on it, and its
    // survival shows that the folder was not deleted and made again.
    fs::create_directories(file / "inside");

    save::openArchives();
    Soccer::saveSettings = Save_Settings::Load();
    EXPECT_TRUE(Soccer::saveSettings.tutorial_start);
    {
        const save::Batch batch;
        // Changed after the backup's bytes were read, so a backup made anew from memory would
        // differ from them.
        Soccer::saveSettings.tutorial_match = true;
        Soccer::saveSettings.Save();
    }
    Soccer::backUpSoundArchives();
    Soccer::BackupSaveSettings();
    Game_GlobalFunc::ReSaveAllSettings();

    EXPECT_EQ(storage::read(saveSettingsFile.backupPath()), backup);
    EXPECT_TRUE(fs::is_directory(file / "inside"));
}

}
