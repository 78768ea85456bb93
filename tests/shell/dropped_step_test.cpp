// A match's step that writes nothing because a save inside it failed before its career archive was made: memory holds
// the whole match, and the next save that can be written takes all of it, or none of it.

#include "career/achievements.h"
#include "career/calendar/fixtures.h"
#include "driver/monkey.h"
#include "engine/storage/files.h"
#include "engine/storage/xml.h"
#include "engine/system/host.h"
#include "match/match.h"
#include "services/game_service.h"
#include "services/local/local_game_service.h"
#include "shell/game_state.h"
#include "shell/save/analytics.h"
#include "shell/save/archive.h"
#include "shell/save/batch.h"
#include "shell/save/news.h"
#include "shell/save/save_data.h"
#include "shell/save/save_settings.h"
#include "support/achievements.h"
#include "support/disk_files.h"
#include "support/hub_fixture.h"
#include "support/news_told.h"
#include "support/reopening.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

/// As a relaunch finds it on the disk itself.
services::ServiceProfile cabinetOnDisk()
{
    const fs::path cabinet = host::dataFolder() / "Keep/GAME_SERVICE.xml";
    return fs::is_regular_file(cabinet) ? xml::fromText<services::ServiceProfile>(onDisk(cabinet))
                                        : services::ServiceProfile{};
}

bool isCompletedOnDisk(const std::string& id)
{
    const services::ServiceProfile cabinet = cabinetOnDisk();
    const services::ServiceAchievement* trophy = cabinet.find(id);
    return trophy && trophy->completed;
}

/// How the settings' file fails while the match's step saves them.
enum class Fault {
    Damaged,    ///< It holds no archive.
    Unreadable, ///< The system will not let the game read it.
};

/// A match that earns a hat-trick, whose step saves the settings while their file fails; sound again once the week's
/// report is up.
class MatchDropped : public HubTest {
protected:
    void dropTheMatch(Fault fault)
    {
        earned_ = timesEarned(AchievementID::HATTRICK);
        week_ = Soccer::saveData.weekNum;
        const fs::path settings = Game_GlobalVar::saveSettingsFile.path();
        const std::string sound = onDisk(settings);

        driver::staging::kickOff();
        Achievement_Manager::CompleteAchievement(AchievementID::HATTRICK, false, false);
        Soccer::matchCurrent->score_teamPlayer = 1;
        if (fault == Fault::Damaged)
            plant(settings, "no archive");
        else
            fs::permissions(settings, fs::perms::none);
        Soccer::post(Football::Game_State::MATCH_OVER_INIT);
        driver::waitUntil([] { return Soccer::State == Football::Game_State::SHOW_RATINGS; }, 30);
        fs::permissions(settings, fs::perms::owner_read | fs::perms::owner_write);
        plant(settings, sound);
        ASSERT_EQ(Soccer::State, Football::Game_State::SHOW_RATINGS);
        ASSERT_GE(timesTold(save::News::SaveFailed), 1);
        ASSERT_FALSE(isCompletedOnDisk(id));
        ASSERT_NE(Soccer::saveData.weekNum, week_);
        fixtures_ = xml::toText(Soccer::fixtures);
        week_ = Soccer::saveData.weekNum;
    }

    /// After a relaunch: the career at the match's week, the match in its fixtures, the achievement counted and the
    /// trophy in the cabinet; or none of them.
    void expectMatchWhole(bool isKept)
    {
        ASSERT_TRUE(reopenCareer());
        EXPECT_EQ(Soccer::saveData.weekNum == week_, isKept) << "the week that the match ended";
        EXPECT_EQ(xml::toText(Soccer::fixtures) == fixtures_, isKept) << "the match";
        EXPECT_EQ(timesEarned(AchievementID::HATTRICK), earned_ + (isKept ? 1 : 0));
        EXPECT_EQ(isCompletedOnDisk(id), isKept);
        EXPECT_EQ(services::gameService->isCompleted(id), isKept) << "the run shows another cabinet than its own";
    }

    const std::string id = "zorvane.achievement.HATTRICK";
    int earned_ = 0;
    int week_ = 0;
    std::string fixtures_;
};

/// What is saved next: the week's end and a pause save neither the fixtures nor the achievements, a lone save of the
/// career saves the career record alone, and one of the settings saves nothing of the career.
struct NextSave {
    const char* name;
    void (*save)();
    bool isMatchKept;
};

const NextSave nextSaves[] = {
    {"WeeksEnd", [] { driver::goHome(); }, true},
    {"Pause", [] { Analytics::Save("Pause"); }, true},
    {"CareerAlone", [] { Soccer::saveData.Save(); }, true},
    {"SettingsAlone", [] { Soccer::saveSettings.Save(); }, false},
};

class MatchDroppedThenSaved : public MatchDropped, public testing::WithParamInterface<std::tuple<Fault, NextSave>> {};

TEST_P(MatchDroppedThenSaved, GoesOutWholeWithTheNextSaveOfTheCareerOrNotAtAll)
{
    const auto [fault, next] = GetParam();
    if (fault == Fault::Unreadable && geteuid() == 0)
        GTEST_SKIP() << "root reads a file whatever its permissions; the damaged settings stand for it";
    dropTheMatch(fault);
    next.save();
    expectMatchWhole(next.isMatchKept);
}

INSTANTIATE_TEST_SUITE_P(Saves, MatchDroppedThenSaved,
                         testing::Combine(testing::Values(Fault::Damaged, Fault::Unreadable),
                                          testing::ValuesIn(nextSaves)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) == Fault::Damaged ? "Damaged" : "Unreadable") +
                                    "_Then" + std::get<1>(info.param).name;
                         });

TEST_F(MatchDropped, ThenAScoreReportedKeepsTheScoreWithTheWholeMatch)
{
    // The best score is a step of its own, which saves the settings and the cabinet but not the achievements: the
    // cabinet that it writes holds the match's trophy too, which reaches the disk only with the match.
    dropTheMatch(Fault::Damaged);
    const long told = timesTold(save::News::SaveFailed);
    const int score = Soccer::saveSettings.setting_Score + 1000;
    {
        const save::Batch step;
        Soccer::saveSettings.setting_Score = score;
        Soccer::saveSettings.Save();
        NexoSocial::LeaderboardPostScore(NexoSocial::leaderboardID, score);
    }
    EXPECT_EQ(timesTold(save::News::SaveFailed), told);

    expectMatchWhole(true);
    const auto scores = cabinetOnDisk().scores;
    EXPECT_TRUE(std::ranges::any_of(scores, [&](const auto& each) { return each.value == score; }));
    EXPECT_EQ(Soccer::saveSettings.setting_Score, score);
}

}
