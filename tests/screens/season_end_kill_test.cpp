// The season's end is one step on the disk: a kill anywhere in it keeps the title, the reward it earns and the season's
// money together, or none of them.

#include "career/achievements.h"
#include "engine/storage/files.h"
#include "engine/system/host.h"
#include "screens/career/stage_screens.h"
#include "shell/save/archive.h"
#include "shell/save/save_data.h"
#include "shell/save/save_settings.h"
#include "support/career_fixture.h"
#include "support/kill_at_change.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using Soccer::saveData;

/// What the disk holds of the step, as the next launch will read it.
struct Kept {
    int cash = 0;
    int fourCountries = 0; ///< Times the achievement of four countries' titles has been earned.
    bool isPrizePaid = false;
};

Kept keptOnDisk()
{
    storage::finishWrites(save::journal(), {host::dataFolder(), save::keepFolder()});
    const Save_Data career = Save_Data::Load();
    const Achievement_Manager achievements = Achievement_Manager::Load();
    Kept kept{career.cash, 0, career.moneyPrize_Received};
    for (const Achievement& each : achievements.achievementList.value_or(std::vector<Achievement>{}))
        kept.fourCountries += each.ID == AchievementID::ZALDOR ? each.times_completed : 0;
    return kept;
}

void copyFolder(const fs::path& from, const fs::path& to)
{
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive);
}

using SeasonsEnd = CareerFixture;

TEST_F(SeasonsEnd, AKillAtAnyChangeKeepsTheTitleItsRewardAndTheSeasonsMoneyTogether)
{
    Game_GlobalVar::gameZenithMode = false;
    startInLeague(s_Country::SPAIN, 1);
    Soccer::saveSettings.rate_Never = true;
    club().points = 3;
    saveData.weekNum = League::NumberOfWeeks() + 1;
    // The fourth country's title earns the achievement.
    Soccer::achievements.Won_England = Soccer::achievements.Won_Germany = Soccer::achievements.Won_Italy = true;
    Achievement_Manager::Save();
    saveData.Save();
    const Kept before = keptOnDisk();
    ASSERT_EQ(before.fourCountries, 0);
    ASSERT_FALSE(before.isPrizePaid);

    const fs::path snapshot = host::dataFolder().string() + ".before";
    copyFolder(host::dataFolder(), snapshot);
    std::vector<Kept> killed;
    Kept whole;
    for (int change = 1;; ++change) {
        ASSERT_LT(change, 100) << "the step never ends";
        copyFolder(snapshot, host::dataFolder());
        const bool isKilled = isKilledAtChange(change, [] { GUI_Manager::screen_Match_EndSeason(); });
        (isKilled ? killed.emplace_back() : whole) = keptOnDisk();
        if (!isKilled)
            break;
    }

    ASSERT_EQ(whole.fourCountries, 1);
    ASSERT_TRUE(whole.isPrizePaid);
    ASSERT_GT(whole.cash, before.cash);
    ASSERT_FALSE(killed.empty());
    for (std::size_t change = 0; change < killed.size(); ++change) {
        SCOPED_TRACE(fmt::format("killed before change {}", change + 1));
        const Kept& kept = killed[change];
        const bool isNone = kept.fourCountries == 0 && !kept.isPrizePaid && kept.cash == before.cash;
        const bool isAll = kept.fourCountries == 1 && kept.isPrizePaid && kept.cash == whole.cash;
        EXPECT_TRUE(isNone || isAll) << "earned " << kept.fourCountries << ", prize " << kept.isPrizePaid << ", cash "
                                     << kept.cash;
    }
}

}
