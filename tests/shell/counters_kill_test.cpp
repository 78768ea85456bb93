// The usage counters reach the disk with the step that counted them, so that a kill cannot keep one without the other.

#include "career/calendar/fixtures.h"
#include "career/transfers.h"
#include "driver/staging.h"
#include "engine/core/objects/stage.h"
#include "engine/storage/files.h"
#include "engine/system/host.h"
#include "engine/system/runtime.h"
#include "scene/scenes.h"
#include "shell/save/analytics.h"
#include "shell/save/save_settings.h"
#include "support/career_fixture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class CountersAfterAKill : public CareerFixture {
protected:
    /// Runs `step` in a child process that dies just before the first change of that kind to the counters' file once
    /// `arm` has been called.
    void killBeforeTheCountersAreWritten(const std::function<void()>& step,
                                         storage::Change fatal = storage::Change::Write)
    {
        host::dataFolder(); // The child and the relaunch share it.
        const pid_t game = fork();
        if (game == 0) {
            storage::watchChanges([fatal](storage::Change change, const fs::path& file) {
                if (isArmed && change == fatal && file.filename().string().starts_with("ANALYTICS"))
                    std::raise(SIGKILL);
            });
            step();
            std::quick_exit(HasFailure() ? 2 : EXIT_SUCCESS);
        }
        int status = 0;
        waitpid(game, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    }

    /// Starts the game again on those saves, to the hub or the choice of a new career.
    static void relaunch()
    {
        runtime::start();
        scene::defineScenes();
        stage::loadScene(scene::gameSceneIndex);
        driver::waitUntil(
            [] {
                return Soccer::State == Game_State::PRACTICE || Soccer::State == Game_State::CHOOSE_COUNTRY ||
                       Soccer::State == Game_State::CHOOSE_QUICK_START_ZN;
            },
            15);
    }

    static void arm() { isArmed = true; }
    static inline bool isArmed = false;

    static bool isAtHub() { return Soccer::State == Game_State::PRACTICE; }
};

/// Killed as the start of the chosen club writes its counters aside, before anything of the step is in place, the
/// choice is gone and is made again; killed as they are put in place, the step is completed at the relaunch. Either way
/// the counters count the one transfer list that the career has, never the one that died with the kill as well.
class AClubsChoiceKilled : public CountersAfterAKill, public testing::WithParamInterface<storage::Change> {};

TEST_P(AClubsChoiceKilled, KeepsTheCountOfItsTransferList)
{
    Game_GlobalVar::gameZenithMode = false;
    killBeforeTheCountersAreWritten(
        [] {
            arm();
            startInLeague(s_Country::ENGLAND, 1);
        },
        GetParam());
    relaunch();
    if (GetParam() == storage::Change::Write) {
        ASSERT_EQ(Soccer::State, Game_State::CHOOSE_COUNTRY);
        chooseClub(s_Country::ENGLAND, 1);
    }
    ASSERT_TRUE(isAtHub());
    ASSERT_FALSE(Soccer::transferList.empty());
    EXPECT_EQ(Analytics::Load().transfers_gen, std::ssize(Soccer::transferList));
}

INSTANTIATE_TEST_SUITE_P(AsideOrInPlace, AClubsChoiceKilled,
                         testing::Values(storage::Change::Write, storage::Change::Rename),
                         [](const auto& info) { return info.param == storage::Change::Write ? "Aside" : "InPlace"; });

TEST_F(CountersAfterAKill, AMatchKeepsItsCountWithItsWeek)
{
    killBeforeTheCountersAreWritten([] {
        driver::staging::openHub(4);
        Soccer::saveSettings.rate_Never = true;
        arm();
        playWeek(2, 0);
    });
    relaunch();
    ASSERT_TRUE(isAtHub());
    const Analytics saved = Analytics::Load();
    EXPECT_EQ(saved.matches_completed, Soccer::saveData.weekNum - 1);
    EXPECT_EQ(saved.matches_started, Soccer::saveData.weekNum - 1);
}

}

TEST_F(CountersAfterAKill, TheSeasonsEndKeepsTheCountOfItsTransferList)
{
    Game_GlobalVar::gameZenithMode = false;
    host::dataFolder();
    const fs::path counted = host::dataFolder().string() + ".counted";
    const pid_t game = fork();
    if (game == 0) {
        startInLeague(s_Country::USA, 5);
        Soccer::saveSettings.rate_Never = true;
        while (!Fixtures::NoUpcomingMatches())
            playWeek(1, 0);
        Soccer::post(Game_State::END_SEASON_INIT);
        runTo(Game_State::END_SEASON);
        // The season has changed on the disk; the game dies before it starts the next.
        storage::write(counted, std::to_string(Soccer::analytics.transfers_gen));
        std::quick_exit(HasFailure() ? 2 : EXIT_SUCCESS);
    }
    int status = 0;
    waitpid(game, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    relaunch();
    EXPECT_EQ(std::to_string(Analytics::Load().transfers_gen), storage::read(counted));
}
