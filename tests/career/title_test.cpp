// A won tournament is counted once, however the end of the career is interrupted.

#include "career/tournament/tournament.h"
#include "driver/staging.h"
#include "engine/core/objects/stage.h"
#include "engine/storage/files.h"
#include "engine/system/host.h"
#include "engine/system/runtime.h"
#include "scene/scenes.h"
#include "shell/save/save_settings.h"
#include "support/career_fixture.h"
#include "support/drive.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Football::TournamentState;

class Title : public CareerFixture {
protected:
    /// A quick start that wins every match, up to the news of the title.
    static void winTournament()
    {
        driver::staging::openHub(3);
        Soccer::saveSettings.rate_Never = true;
        while (Soccer::saveData.TournamentState != TournamentState::CUP_WON) {
            ASSERT_EQ(Soccer::State, Game_State::PRACTICE);
            playWeek(5, 0);
            if (Soccer::State == Game_State::END_FINALS_ZN && !Tournament::isOver()) {
                continueFrom(Game_State::END_FINALS_ZN);
                runTo(Game_State::PRACTICE);
            }
        }
        ASSERT_EQ(Soccer::State, Game_State::END_FINALS_ZN);
    }

    static int titlesOnDisk() { return Save_Settings::Load().setting_TournamentsWon; }
};

TEST_F(Title, IsCountedOnceWhenTheGameIsKilledBeforeTheCareerHasGone)
{
    host::dataFolder(); // Both launches share it.

    // The player takes the news of the title, and the game dies before the career's first file is removed.
    const pid_t game = fork();
    if (game == 0) {
        winTournament();
        if (HasFailure())
            std::quick_exit(2);
        storage::watchChanges([](storage::Change change, const fs::path&) {
            if (change == storage::Change::Remove)
                std::raise(SIGKILL);
        });
        continueFrom(Game_State::END_FINALS_ZN);
        driver::wait(1);
        std::quick_exit(EXIT_SUCCESS);
    }
    int status = 0;
    waitpid(game, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);

    // The career comes back at the hub, and the match button shows the news again.
    runtime::start();
    scene::defineScenes();
    stage::loadScene(scene::gameSceneIndex);
    runTo(Game_State::PRACTICE);
    EXPECT_EQ(Soccer::saveData.TournamentState, TournamentState::CUP_WON);
    EXPECT_EQ(titlesOnDisk(), 1);
    drive({"tap Button_Bottom_Match", "until END_FINALS_ZN", "tap Button_Continue_Restart",
           "until CHOOSE_QUICK_START_ZN", "expect not file SAVE_GAME.sav"});
    EXPECT_EQ(titlesOnDisk(), 1);
}

}
