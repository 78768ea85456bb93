// An archive that holds a record's entry twice, under names that differ only in case, as a zip tool can make it: the
// game could not write it back, so it is no sound archive, and never replaces a sound backup.

#include "driver/monkey.h"
#include "engine/storage/files.h"
#include "engine/system/config.h"
#include "shell/save/backups.h"
#include "shell/save/news.h"
#include "shell/save/opening.h"
#include "shell/save/save_settings.h"
#include "support/reopening.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>

using Game_GlobalVar::saveFile;
using Game_GlobalVar::saveSettingsFile;
using save::News;
namespace fs = std::filesystem;

namespace {

/// The archive's file with a second entry of that name in small letters, holding what the entry holds: as the game
/// reads it, nothing has changed.
void twin(const save::Archive& archive, const std::string& entry, std::string_view passwordKey)
{
    std::string stand_in = entry;
    stand_in.front() = '#';
    std::string twinName = entry;
    std::ranges::transform(twinName, twinName.begin(), [](unsigned char letter) { return std::tolower(letter); });
    const std::vector<storage::ZipEntry> added{{stand_in, archive.read(entry)}};
    std::string bytes = storage::zipWith(storage::read(archive.path()), added, config::text(passwordKey));
    // The name stands in the entry's header and in the archive's directory; encryption leaves both as they are.
    for (std::size_t at = bytes.find(stand_in); at != std::string::npos; at = bytes.find(stand_in, at))
        bytes.replace(at, stand_in.size(), twinName);
    storage::write(archive.path(), bytes);
    ASSERT_EQ(archive.open(archive.path()).countOf(entry), 2);
}

bool wasTold(News news)
{
    return std::ranges::count(save::toldThisRun(), news, &save::Tidings::news) > 0;
}

class TwinnedEntries : public testing::Test {
protected:
    void SetUp() override
    {
        driver::staging::openHub(1);
        playFirstWeek();
    }

    LogCapture log;
};

/// Each record of the career, a test of its own: a week is played after each.
class TwinnedCareerEntry : public TwinnedEntries, public testing::WithParamInterface<const char*> {};

TEST_P(TwinnedCareerEntry, IsNoSoundCareerTheBackupComesBackAndTheNextWeekIsSaved)
{
    const std::string entry = GetParam();
    const int week = Soccer::saveData.weekNum;
    twin(saveFile, entry, "saves.career_password");
    EXPECT_FALSE(Game_GlobalFunc::ValidateZip());
    save::forgetNews();

    ASSERT_TRUE(reopenCareer());
    EXPECT_EQ(Soccer::saveData.weekNum, week);
    EXPECT_EQ(saveFile.open(saveFile.backupPath()).countOf(entry), 1) << "the sound backup is kept";

    driver::staging::kickOff();
    Soccer::matchCurrent->score_teamPlayer = 1;
    Soccer::post(Football::Game_State::MATCH_OVER_INIT);
    driver::goHome();
    EXPECT_FALSE(wasTold(News::SaveFailed));
    EXPECT_EQ(Save_Data::Load().weekNum, week + 1);
    EXPECT_EQ(saveFile.open(saveFile.path()).countOf(entry), 1);
    EXPECT_EQ(saveFile.open(saveFile.backupPath()).countOf(entry), 1);
}

INSTANTIATE_TEST_SUITE_P(EachRecord, TwinnedCareerEntry,
                         testing::Values("SAVE_DATA.xml", "SQUAD.xml", "FIXTURES.xml", "TRANSFERS.xml"));

TEST_F(TwinnedEntries, AreNoSoundSettingsTheBackupComesBackAndALanguageChosenIsKept)
{
    Soccer::saveSettings.Save();
    Soccer::BackupSaveSettings();
    twin(saveSettingsFile, "SAVE_SETTINGS.xml", "saves.settings_password");
    EXPECT_FALSE(Game_GlobalFunc::ValidateZipSettings());
    Soccer::backUpSoundArchives();
    EXPECT_EQ(saveSettingsFile.open(saveSettingsFile.backupPath()).countOf("SAVE_SETTINGS.xml"), 1);
    save::forgetNews();

    save::openArchives();
    EXPECT_TRUE(wasTold(News::SettingsFromBackup));
    Soccer::saveSettings.setting_Language = g_Localization::JAPANESE;
    Soccer::saveSettings.Save();
    EXPECT_FALSE(wasTold(News::SaveFailed));
    EXPECT_EQ(Save_Settings::Load().setting_Language, g_Localization::JAPANESE);
}

}
