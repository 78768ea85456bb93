#include "driver/staging.h"

#include "career/fixtures.h"
#include "driver/hands.h"
#include "engine/core/clocks.h"
#include "engine/core/random.h"
#include "engine/core/stage.h"
#include "engine/system/runtime.h"
#include "match/match_day.h"
#include "scene/scenes.h"
#include "screens/career/team_choice.h"
#include "shell/game_state.h"
#include "shell/save/save_data.h"
#include "shell/save/save_settings.h"
#include "squad/team.h"

namespace driver::staging {
namespace {

using Football::Game_State;

void runTo(Game_State state)
{
    if (!waitUntil([&] { return Soccer::State == state; }, 10))
        throw Failure(fmt::format("the game stays in {} instead of going on to {}", Soccer::State, state));
}

void skipLessons()
{
    Save_Settings& s = Soccer::saveSettings;
    for (bool* isDone :
         {&s.tutorial_start, &s.tutorial_swipe_kick, &s.tutorial_swipe_tackle, &s.tutorial_tap_sprint,
          &s.tutorial_practice, &s.tutorial_match, &s.tutorial_settings, &s.tutorial_tactics, &s.tutorial_squad,
          &s.tutorial_fitness, &s.tutorial_transfers, &s.tutorial_help, &s.tutorial_controls, &s.tutorial_no_flick})
        *isDone = true;
}

}

void openHub(std::uint64_t seed)
{
    runtime::start();
    clocks::reset(5);
    rng::seed(seed);
    scene::defineScenes();
    stage::loadScene(scene::gameSceneIndex);

    runTo(Game_State::CHOOSE_QUICK_START_ZN);
    skipLessons();
    GUI_Manager::ChooseQuickStart = 0;
    runTo(Game_State::PRACTICE);
}

void kickOff(const Tie& tie)
{
    const Team& own = *Soccer::teamPlayer;
    for (const Fixture& fixture : Fixtures::weeklyFixtureList(Soccer::saveData.weekNum)) {
        if (fixture.involves(own.team))
            Soccer::nextFixture = fixture;
    }

    Fixture& fixture = Soccer::nextFixture;
    fixture.extraTime = tie.mustBeDecided;
    if ((fixture.teamHome == own.team) != tie.isAtHome)
        std::swap(fixture.teamHome, fixture.teamAway);
    if (tie.opponentsEdge)
        Team::findTeam(fixture.opponentOf(own.team))->quality = own.quality + *tie.opponentsEdge;

    Soccer::FixtureToday = true;
    Soccer::post(Game_State::PRACTICE_OVER);
    runTo(Game_State::IN_PROGRESS);
}

void startFreshMatch(std::uint64_t seed)
{
    if (Soccer::State == Game_State::BEGIN)
        openHub(seed);
    Soccer::kickOffInit = false;
    kickOff();
}

}
