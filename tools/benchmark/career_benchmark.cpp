#include "app/launch.h"
#include "driver/bot.h"
#include "driver/eyes.h"
#include "driver/hands.h"
#include "driver/monkey.h"
#include "driver/staging.h"
#include "engine/core/objects/stage.h"
#include "engine/core/random.h"
#include "engine/system/host.h"
#include "engine/system/runtime.h"
#include "scene/scenes.h"
#include "shell/game_state.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Football::Game_State;

/// One of the longest seasons: 24 clubs.
void openLeagueCareer()
{
    rng::seed(1);
    app::configure({.isLeagueCareer = true});
    app::launch();
    driver::staging::chooseClub("England", 2);
}

void kickOff()
{
    driver::tap("Button_Bottom_Match");
    driver::tap("Button_MatchProceed");
    driver::staging::reaches(Game_State::IN_PROGRESS, 5);
}

/// Building the game scene and running it to the first choice, undrawn.
void startUp(benchmark::State& state)
{
    runtime::start();
    scene::defineScenes();
    for (auto _ : state) {
        stage::loadScene(scene::gameSceneIndex);
        driver::staging::reaches(Game_State::CHOOSE_QUICK_START_ZN, 5);
    }
}

/// From the final whistle to the ratings, the longest frame: the one that updates and saves the career.
void afterMatch(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    openLeagueCareer();
    for (auto _ : state) {
        kickOff();
        Soccer::post(Game_State::MATCH_OVER_INIT);
        std::chrono::duration<double> longest{};
        while (Soccer::State != Game_State::SHOW_RATINGS) {
            const Clock::time_point began = Clock::now();
            driver::step();
            longest = std::max<decltype(longest)>(longest, Clock::now() - began);
        }
        state.SetIterationTime(longest.count());
        driver::goHome();
    }
}

/// The process's peak memory, undrawn, which should not grow with the matches played.
void twentyMatches(benchmark::State& state)
{
    openLeagueCareer();
    int played = 0;
    for (auto _ : state) {
        kickOff();
        driver::play();
        driver::goHome();
        if (++played == 5 || played == 20)
            state.counters[fmt::format("peak_MB_after_{}", played)] = host::peakResidentBytes() / 1e6;
    }
}

BENCHMARK(startUp)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(afterMatch)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(twentyMatches)->Iterations(20)->Unit(benchmark::kMillisecond);

}
