/*
 * Checks what opening the archives does when the settings or their backup cannot be read, or
 * cannot be replaced. The first test runs a table of disk states, expecting the right news with
 * the right path and the unread item left in place. The second locks damaged settings against
 * replacement and expects news of a fresh start, not of a restored backup.
 */
#include "engine/storage/files.h"
#include "shell/globals/global_vars.h"
#include "shell/save/archive.h"
#include "shell/save/backups.h"
#include "shell/save/file_care.h"
#include "shell/save/news.h"
#include "shell/save/opening.h"
#include "shell/save/save_settings.h"
#include "support/bare_career.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

using Game_GlobalVar::saveSettingsFile;
using save::News;
namespace fs = std::filesystem;

namespace {

// Both the news and the exact path text must match, so an empty path finds only news told without
// a place.
bool wasTold(News news, const fs::path& where)
{
    return std::ranges::any_of(save::toldThisRun(), [&](const save::Tidings& each) {
        return each.news == news && each.where == where.string();
    });
}

TEST(SettingsThatCannotBeRead, AreLeftAsTheyAreAndThePlayerHearsWhere)
{
    LogCapture log;
    Soccer::saveSettings.Save();
    Soccer::BackupSaveSettings();
    const fs::path file = saveSettingsFile.path();
    const fs::path backup = saveSettingsFile.backupPath();
    const std::string sound = storage::read(file);
    // The file has to go first, as a folder cannot be created under a name that a file holds.
    const auto makeFolder = [&](const fs::path& where) { fs::remove(where), fs::create_directory(where); };
    // Told as settings: what the run plays with, and where the file stands, as no career is at stake.
    const struct {
        const char* whatIsThere;
        std::function<void()> arrange;
        fs::path unread;
        News told;
        fs::path toldWhere;
    } cases[] = {
        {"the settings, beside a sound backup", [&] { makeUnreadable(file); }, file, News::SettingsUnreadable, file},
        {"a folder in the settings' place", [&] { makeFolder(file); }, file, News::SettingsUnreadable, file},
        {"a folder in the settings' place, beside a damaged backup",
         [&] { makeFolder(file), storage::write(backup, "not an archive"); }, file, News::SettingsUnreadableNoBackup,
         file},
        {"a folder in the settings' place, without a backup", [&] { makeFolder(file), fs::remove(backup); }, file,
         News::SettingsUnreadableNoBackup, file},
        {"the backup, beside damaged settings", [&] { storage::write(file, "not an archive"), makeUnreadable(backup); },
         backup, News::SettingsBegunAnew, ""},
    };
    for (const auto& [whatIsThere, arrange, unread, told, toldWhere] : cases) {
        SCOPED_TRACE(whatIsThere);
        // News and file care outlast a case: the first two expect the same news about the same
        // path, so without this the second could pass on what the first was told.
        save::forgetNews();
        save::forgetFileCare();
        // An earlier case may have left a folder here, which has to go before the sound file can
        // be written.
        fs::remove_all(file);
        storage::write(file, sound);
        storage::write(backup, sound);
        arrange();
        // Taken before the archives are opened, so that a folder replaced by a file fails the
        // check below instead of choosing the other one. A link is not followed.
        const bool isFolder = fs::is_directory(fs::symlink_status(unread));

        save::openArchives();
        EXPECT_TRUE(wasTold(told, toldWhere));
        EXPECT_FALSE(wasTold(News::CareerUnreadable, unread));
        EXPECT_TRUE(isFolder ? fs::is_directory(fs::symlink_status(unread)) : isStillUnreadable(unread));
    }
}

TEST(SettingsThatCannotBeRead, ABackupThatCannotTakeTheirPlaceLeavesTheDefaultsAndSaysSo)
{
    LogCapture log;
    Soccer::saveSettings.Save();
    Soccer::BackupSaveSettings();
    const std::string file = saveSettingsFile.path().string();
    storage::write(file, "not an archive");
    // Damaged settings that neither a copy nor a rename may replace.
    if (std::system(("chattr +i '" + file + "' 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "needs chattr, and the right to use it";
    // Clears the flag however the test ends, as an immutable file could be neither rewritten nor
    // removed by later tests. Declared after the skip, it runs only where the flag was set.
    struct Unlock {
        std::string file;
        ~Unlock() { std::system(("chattr -i '" + file + "'").c_str()); }
    } unlock{file};

    save::openArchives();
    EXPECT_FALSE(wasTold(News::SettingsFromBackup, {}));
    EXPECT_TRUE(wasTold(News::SettingsBegunAnew, {}));
}

}
