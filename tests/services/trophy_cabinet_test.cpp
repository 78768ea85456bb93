// The trophy cabinet is a file of the step that earns a trophy: it reaches the disk with the rest of that step, and a
// failure to write it is told and tried again.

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
#include "shell/save/opening.h"
#include "shell/save/save_settings.h"
#include "support/achievements.h"
#include "support/bare_career.h"
#include "support/disk_files.h"
#include "support/hub_fixture.h"
#include "support/log_capture.h"
#include "support/news_told.h"
#include "support/reopening.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

namespace fs = std::filesystem;

fs::path cabinet()
{
    return host::dataFolder() / "Keep/GAME_SERVICE.xml";
}

/// Whether the cabinet that the disk itself holds, as a relaunch would find it, has that trophy completed. The storage
/// layer would show a step that it still carries.
bool isCompletedOnDisk(const std::string& id)
{
    if (!fs::is_regular_file(cabinet()))
        return false;
    const auto profile = xml::fromText<services::ServiceProfile>(onDisk(cabinet()));
    return std::ranges::any_of(profile.achievements,
                               [&](const auto& achievement) { return achievement.id == id && achievement.completed; });
}

TEST(TrophyCabinet, WaitsForTheStepsSaveAndAFailedOneIsToldAndWrittenByTheNext)
{
    beginBareCareer();
    save::openArchives();
    const LogCapture log;
    services::LocalGameService service;
    service.signIn([](bool) {});
    service.reportProgress({"hattrick", 100}, [](bool) {});
    EXPECT_TRUE(service.isCompleted("hattrick"));
    EXPECT_FALSE(fs::exists(cabinet())) << "written in the middle of a step";

    for (const storage::Call refused : {storage::Call::Open, storage::Call::Write, storage::Call::Sync}) {
        SCOPED_TRACE(static_cast<int>(refused));
        save::forgetNews();
        storage::refuseCalls([&](storage::Call call, const fs::path& file) {
            return call == refused && file.filename().string().starts_with("GAME_SERVICE") ? EIO : 0;
        });
        {
            const save::Batch step;
        }
        storage::refuseCalls({});
        EXPECT_EQ(timesTold(save::News::SaveFailed), 1);
        EXPECT_FALSE(isCompletedOnDisk("hattrick"));
        EXPECT_TRUE(service.isCompleted("hattrick")) << "the run keeps it";
    }

    {
        const save::Batch nextStep;
    }
    EXPECT_TRUE(isCompletedOnDisk("hattrick"));
}

TEST(TrophyCabinet, LeftWaitingByAFailedStepIsWrittenByTheNextSaveMadeAlone)
{
    beginBareCareer();
    save::openArchives();
    services::LocalGameService service;
    service.signIn([](bool) {});
    service.reportProgress({"hattrick", 100}, [](bool) {});
    storage::refuseCalls([](storage::Call call, const fs::path& file) {
        return call == storage::Call::Open && file.filename().string().starts_with("GAME_SERVICE") ? ENOSPC : 0;
    });
    {
        const save::Batch step;
    }
    storage::refuseCalls({});
    ASSERT_FALSE(isCompletedOnDisk("hattrick"));

    // No step follows, as when the career has ended: the counters that the game saves as it is left take the trophy.
    Analytics::Save("Pause");
    EXPECT_TRUE(isCompletedOnDisk("hattrick"));
}

class TrophyInMatch : public HubTest {};

TEST_F(TrophyInMatch, ReachesTheDiskWithTheMatchsWeekAndNotBefore)
{
    const std::string id = "zorvane.achievement.HATTRICK";
    const int earned = timesEarned(AchievementID::HATTRICK);
    ASSERT_FALSE(services::gameService->isCompleted(id));
    const std::string before = onDisk(cabinet());

    driver::staging::kickOff();
    Achievement_Manager::CompleteAchievement(AchievementID::HATTRICK, false, false);
    ASSERT_TRUE(services::gameService->isCompleted(id));
    EXPECT_EQ(onDisk(cabinet()), before) << "a kill now would leave the cabinet ahead of the career";

    Soccer::matchCurrent->score_teamPlayer = 1;
    Soccer::post(Football::Game_State::MATCH_OVER_INIT);
    driver::goHome();
    EXPECT_TRUE(isCompletedOnDisk(id));
    EXPECT_EQ(Achievement_Manager::Load()
                  .achievementList->at(Achievement_Manager::findAchievementIndex(AchievementID::HATTRICK))
                  .times_completed,
              earned + 1);
}

}

namespace {

/// A match that earns a hat-trick, whose step keeps nothing: the career's file gives back no archive while the step
/// saves, and is sound again once the week's report is up.
class TrophyOfAStepNotKept : public TrophyInMatch {
protected:
    void SetUp() override
    {
        TrophyInMatch::SetUp();
        earned_ = timesEarned(AchievementID::HATTRICK);
        const fs::path career = Game_GlobalVar::saveFile.path();
        const std::string sound = onDisk(career);

        driver::staging::kickOff();
        Achievement_Manager::CompleteAchievement(AchievementID::HATTRICK, false, false);
        Soccer::matchCurrent->score_teamPlayer = 1;
        plant(career, "no archive");
        Soccer::post(Football::Game_State::MATCH_OVER_INIT);
        driver::waitUntil([] { return Soccer::State == Football::Game_State::SHOW_RATINGS; }, 30);
        plant(career, sound);
        ASSERT_EQ(Soccer::State, Football::Game_State::SHOW_RATINGS);
        ASSERT_GE(timesTold(save::News::SaveFailed), 1);
        ASSERT_FALSE(isCompletedOnDisk(id));
        fixtures_ = xml::toText(Soccer::fixtures);
    }

    /// As a player finds it after a relaunch: the match in the career's fixtures, the achievement counted and the
    /// trophy in the cabinet, and the career at the week where it was left; or none of them.
    void expectStepWhole(bool isKept)
    {
        const int week = Soccer::saveData.weekNum;
        ASSERT_TRUE(reopenCareer());
        EXPECT_EQ(Soccer::saveData.weekNum == week, isKept) << "the week that the match ended";
        EXPECT_EQ(xml::toText(Soccer::fixtures) == fixtures_, isKept) << "the match";
        EXPECT_EQ(isCompletedOnDisk(id), isKept);
        EXPECT_EQ(services::gameService->isCompleted(id), isKept) << "the run shows another cabinet than its own";
        EXPECT_EQ(timesEarned(AchievementID::HATTRICK), earned_ + (isKept ? 1 : 0));
    }

    /// The trophy and its record alone; the career may have gone on since.
    void expectTrophyWithItsRecord(bool isKept)
    {
        ASSERT_TRUE(reopenCareer());
        EXPECT_EQ(isCompletedOnDisk(id), isKept);
        EXPECT_EQ(services::gameService->isCompleted(id), isKept) << "the run shows another cabinet than its own";
        EXPECT_EQ(timesEarned(AchievementID::HATTRICK), earned_ + (isKept ? 1 : 0));
    }

    const std::string id = "zorvane.achievement.HATTRICK";
    int earned_ = 0;
    std::string fixtures_;
};

TEST_F(TrophyOfAStepNotKept, IsNotKeptAtAllWhenThePlayerQuitsBeforeAnythingIsSaved)
{
    expectStepWhole(false);
}

/// The next save that writes the career takes the whole of the match with it, the career held for it and the
/// achievements and trophy written again from memory, though that save alone changes none of them. One that writes
/// the settings alone takes none of it.
struct NextSave {
    const char* name;
    void (*save)();
    bool isStepKept;
};

class TrophyOfAStepNotKeptThenSaved : public TrophyOfAStepNotKept, public testing::WithParamInterface<NextSave> {};

TEST_P(TrophyOfAStepNotKeptThenSaved, GoesOutWholeWithTheNextSaveOfTheCareerOrNotAtAll)
{
    GetParam().save();
    expectStepWhole(GetParam().isStepKept);
}

INSTANTIATE_TEST_SUITE_P(Saves, TrophyOfAStepNotKeptThenSaved,
                         testing::Values(NextSave{"WeeksEnd", [] { driver::goHome(); }, true},
                                         // The pause goes in a batch, for the cabinet that waits.
                                         NextSave{"PauseCounted", [] { Analytics::Save("Pause"); }, true},
                                         NextSave{"SettingsAlone", [] { Soccer::saveSettings.Save(); }, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrophyOfAStepNotKept, GoesWithTheNextMatchThatSavesItsAchievementsFromMemory)
{
    driver::goHome();
    Analytics::Save("Pause");
    driver::staging::kickOff();
    Soccer::post(Football::Game_State::MATCH_OVER_INIT);
    driver::goHome();
    expectTrophyWithItsRecord(true);
    EXPECT_EQ(Soccer::saveData.weekNum, 3);
}

}
