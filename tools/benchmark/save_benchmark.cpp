#include "career/calendar/fixtures.h"
#include "career/calendar/history.h"
#include "career/leagues/league.h"
#include "career/transfers.h"
#include "driver/staging.h"
#include "shell/save/archive.h"
#include "shell/save/backups.h"
#include "shell/save/save_data.h"
#include "squad/team.h"

#include <benchmark/benchmark.h>

namespace {

/// Gives the career as much as it ever holds: a league season's calendar and cash log, a full market, a long history.
void fillLateCareer()
{
    driver::staging::startFreshMatch(1);
    // As many matches as a season of the largest league, each side once a week, between clubs the career has.
    std::vector<std::string> clubs;
    for (const auto& league : Soccer::allLeagues)
        for (const TeamPtr& team : league->teams)
            clubs.push_back(team->team);
    constexpr int weeks = 46, matchesAWeek = 12;
    Soccer::fixtures.fixtureList.assign(weeks * matchesAWeek, Soccer::fixtures.fixtureList.front());
    for (int k = 0; k < weeks * matchesAWeek; ++k) {
        Fixture& fixture = Soccer::fixtures.fixtureList[k];
        fixture.weekNum = 1 + k / matchesAWeek;
        fixture.teamHome = clubs[2 * (k % matchesAWeek)];
        fixture.teamAway = clubs[2 * (k % matchesAWeek) + 1];
    }
    Soccer::historyList.resize(25);
    while (Soccer::transferList.size() < 30)
        Soccer::transferList.push_back(Team::CreatePlayer(20.0f, false));
    for (int line = 0; line < 400; ++line)
        Soccer::saveData.scoreLog.push_back(fmt::format("{}\t{}\tMatch bonus", line * 37, line * line * 19));
    Game_GlobalFunc::ReSaveAll();
}

/// From the records in memory to the new archive's file. The CPU column leaves out the wait for the disk.
void replaceEntry(benchmark::State& state, void (*save)())
{
    fillLateCareer();
    for (auto _ : state)
        save();
    state.counters["archive_bytes"] = static_cast<double>(std::filesystem::file_size(Game_GlobalVar::saveFile.path()));
}

BENCHMARK_CAPTURE(replaceEntry, career, [] { Soccer::saveData.Save(); })
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(replaceEntry, squad, [] { Soccer::teamPlayer->Save(); })
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(replaceEntry, fixtures, Fixtures::Save)->Iterations(100)->Unit(benchmark::kMillisecond);

}
