#include "soak/trials.h"

#include "career/calendar/fixtures.h"
#include "driver/eyes.h"
#include "driver/hands.h"
#include "driver/monkey.h"
#include "driver/process.h"
#include "engine/storage/files.h"
#include "shell/game_state.h"

#include <csignal>
#include <fstream>
#include <sys/wait.h>

namespace soak {
namespace {

namespace fs = std::filesystem;

/// A tournament that was killed after a stage's last match resumes at the hub, and the match button moves it on.
void closeFinishedStage()
{
    if (Soccer::State != Football::Game_State::PRACTICE || !Fixtures::NoUpcomingMatches())
        return;
    driver::tap("Button_Bottom_Match");
    driver::wait(1);
    driver::goHome();
}

std::string_view nameOf(storage::Change change)
{
    switch (change) {
    case storage::Change::Write: return "writing aside";
    case storage::Change::Rename: return "putting in place";
    case storage::Change::Remove: return "removing";
    }
    return "changing";
}

/// Beside the data folder, where no save of the game's can be.
fs::path stepNote(const fs::path& scratch)
{
    return scratch.string() + ".step";
}

/// Launches the game on the week's saves, plays the week and kills the game just before the disk's `fatalStep`-th
/// change, counted from the launch. Returns whether it was killed: a week with fewer changes plays to its end.
bool playAndKill(const Snapshot& snapshot, const fs::path& scratch, int fatalStep, std::uint64_t seed)
{
    const fs::path note = stepNote(scratch);
    const pid_t game = driver::spawn([&] {
        int steps = 0;
        storage::watchChanges([&](storage::Change change, const fs::path& file) {
            const std::string step = fmt::format("{} {}", nameOf(change), file.lexically_relative(scratch).string());
            if (isVerbose)
                fmt::print(stderr, "kills: step {}, {}\n", steps + 1, step);
            if (++steps < fatalStep)
                return;
            std::ofstream(note) << step;
            std::raise(SIGKILL);
        });
        resume(scratch, snapshot.isLeagueCareer, seed);
        advanceAWeek();
        return EXIT_SUCCESS;
    });

    int status = 0;
    waitpid(game, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        return true;
    if (status != 0)
        throw driver::Failure(fmt::format("the game failed before step {}", fatalStep));
    return false;
}

/// The career must resume at the week before or, once the week is whole on the disk, the week after.
void expectWholeWeek(const Snapshot& snapshot, const fs::path& scratch, int step, bool wasKilled, std::uint64_t seed)
{
    const std::string killedAt = wasKilled ? storage::read(stepNote(scratch)) : "the week's end";
    inNewProcess([&] {
        resume(scratch, snapshot.isLeagueCareer, seed);
        if (!snapshot.isLeagueCareer)
            closeFinishedStage();
        const bool isWhole =
            standing() == snapshot.standingAWeekLater || (wasKilled && standing() == snapshot.standing);
        if (isVerbose || !isWhole)
            fmt::print(stderr, "kills --seed {} --step {}: the week of {}, killed before {}, resumed at {}\n", seed,
                       step, snapshot.folder.filename().string(), killedAt, standing());
        if (!isWhole)
            throw driver::Failure(fmt::format("the career resumed at\n  {}\nand not at\n  {}\nor\n  {}", standing(),
                                              snapshot.standing, snapshot.standingAWeekLater));
    });
}

}

void killTrial(std::uint64_t seed, const fs::path& scratch, const std::vector<Snapshot>& snapshots)
{
    const Snapshot& snapshot = snapshots[seed % snapshots.size()];
    for (int step = aimedStep > 0 ? aimedStep : 1;; ++step) {
        restore(snapshot, scratch);
        const bool wasKilled = playAndKill(snapshot, scratch, step, seed);
        expectWholeWeek(snapshot, scratch, step, wasKilled, seed);
        if (!wasKilled || aimedStep > 0)
            return;
    }
}

}
