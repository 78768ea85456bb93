/*
 * Brings the game to a chosen point by setting its state and running frames until it gets there.
 * `openHub` builds on `openChoice`, and `kickOff` expects a game that already stands at the hub
 * with a team chosen. Waits that run out throw a `Failure` naming the state the game is stuck in.
 */
#include "driver/staging.h"

#include "career/calendar/fixtures.h"
#include "driver/eyes.h"
#include "driver/hands.h"
#include "driver/lessons.h"
#include "driver/monkey.h"
#include "engine/core/clocks.h"
#include "engine/core/objects/stage.h"
#include "engine/core/random.h"
#include "engine/system/runtime.h"
#include "match/match_day.h"
#include "scene/scenes.h"
#include "screens/career/team_choice.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "shell/save/save_data.h"
#include "shell/save/save_settings.h"
#include "squad/team.h"

namespace driver::staging {

using Football::Game_State;

bool reaches(Game_State state, float seconds)
{
    return waitUntil([&] { return Soccer::State == state; }, seconds);
}

void runTo(Game_State state)
{
    if (!reaches(state))
        throw Failure(fmt::format("the game stays in {} instead of going on to {}", Soccer::State, state));
}

void openChoice(std::uint64_t seed)
{
    runtime::start();
    clocks::reset(5);
    rng::seed(seed);
    scene::defineScenes();
    stage::loadScene(scene::gameSceneIndex);

    runTo(Game_GlobalVar::gameZenithMode ? Game_State::CHOOSE_QUICK_START_ZN : Game_State::CHOOSE_COUNTRY);
    skipLessons();
}

void openHub(std::uint64_t seed)
{
    openChoice(seed);
    GUI_Manager::ChooseQuickStart = 0;
    runTo(Game_State::PRACTICE);
}

void chooseClub(std::string_view country, int tier)
{
    // Three screens in a row, each a choice and then Button_Continue; tier 2, for one, taps
    // Button_ChooseLeague_2 on the second.
    for (const std::string& choice :
         {fmt::format("Country_{}", country), fmt::format("League_{}", tier), std::string("Team_1")}) {
        tap("Button_Choose" + choice);
        tap("Button_Continue");
    }
    runTo(Game_State::PRACTICE);
    Soccer::saveSettings.rate_Never = true;
    skipLessons();
    goHome();
}

void kickOff(const Tie& tie)
{
    const Team& own = *Soccer::teamPlayer;
    // If several fixtures of the week involve the team, the last one counts; if none does,
    // `nextFixture` stays as it was.
    for (const Fixture& fixture : Fixtures::weeklyFixtureList(Soccer::saveData.weekNum)) {
        if (fixture.involves(own.team))
            Soccer::nextFixture = fixture;
    }

    Fixture& fixture = Soccer::nextFixture;
    fixture.extraTime = tie.mustBeDecided;
    // Swaps the sides only when the fixture's ground is not the one asked for.
    if ((fixture.teamHome == own.team) != tie.isAtHome)
        std::swap(fixture.teamHome, fixture.teamAway);
    // Relative to the user's team: with a quality of 60, an edge of -5 makes the opponent 55.
    if (tie.opponentsEdge)
        Team::findTeam(fixture.opponentOf(own.team))->quality = own.quality + *tie.opponentsEdge;

    Soccer::FixtureToday = true;
    Soccer::post(Game_State::PRACTICE_OVER);
    awaitWhistle();
}

void awaitWhistle()
{
    // The state alone is not enough, as it can be reached while `gamePaused_GUIMove` still holds
    // the match.
    if (!waitUntil([] { return Soccer::State == Game_State::IN_PROGRESS && !Game_GlobalVar::gamePaused_GUIMove; }, 30))
        throw Failure(fmt::format("the game stays in {} instead of kicking off", Soccer::State));
}

void startFreshMatch(std::uint64_t seed)
{
    // The seed counts only when the game has not been started yet; a running one goes on with its
    // own draws.
    if (Soccer::State == Game_State::BEGIN)
        openHub(seed);
    Soccer::kickOffInit = false;
    kickOff();
}

}
