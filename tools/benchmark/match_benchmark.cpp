#include "driver/bot.h"
#include "driver/staging.h"
#include "engine/core/clocks.h"
#include "match/match.h"
#include "shell/game_state.h"

#include <benchmark/benchmark.h>

#include <array>
#include <ctime>

namespace {

/// A whole match, undrawn, with the bot at the controls. Reports how many times faster than real time it ran, and the
/// microseconds that a frame took in each third of it, which should not grow.
void wholeMatch(benchmark::State& state)
{
    driver::staging::startFreshMatch(1);

    std::array<double, 3> spent{}, played{};
    for (auto _ : state) {
        while (Soccer::State < Football::Game_State::MATCH_OVER_INIT) {
            const int third = std::min(Soccer::matchCurrent->match_time / 30, 2);
            const double from = clocks::elapsed();
            const std::clock_t began = std::clock();
            driver::play(2);
            spent[third] += static_cast<double>(std::clock() - began) / CLOCKS_PER_SEC;
            played[third] += clocks::elapsed() - from;
        }
    }

    state.counters["times_real_time"] = (played[0] + played[1] + played[2]) / (spent[0] + spent[1] + spent[2]);
    for (int third = 0; third < 3; ++third)
        state.counters[fmt::format("us_per_frame_{}", third + 1)] =
            1e6 * clocks::standardFrame * spent[third] / played[third];
}

BENCHMARK(wholeMatch)->Iterations(1)->Unit(benchmark::kMillisecond);

}
