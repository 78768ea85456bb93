#include "soak/trials.h"

#include "career/calendar/fixtures.h"
#include "driver/eyes.h"
#include "driver/hands.h"
#include "driver/monkey.h"
#include "driver/process.h"
#include "engine/core/random.h"
#include "shell/game_state.h"

#include <csignal>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

namespace soak {
namespace {

namespace fs = std::filesystem;

/// Hears the career archive, its backup and their temporary files being made, written, renamed and removed.
class SaveWatch {
public:
    explicit SaveWatch(const fs::path& folder)
    {
        if (inotify_add_watch(descriptor_, folder.c_str(), IN_CREATE | IN_MODIFY | IN_MOVED_TO | IN_DELETE) < 0)
            throw driver::Failure("cannot watch " + folder.string());
    }
    SaveWatch(const SaveWatch&) = delete;
    ~SaveWatch() { close(descriptor_); }

    /// The number of such steps since the last call; waits a moment for the first.
    int awaitSteps() const
    {
        pollfd request{descriptor_, POLLIN, 0};
        alignas(inotify_event) char buffer[4096];
        const ssize_t size = poll(&request, 1, 20) > 0 ? read(descriptor_, buffer, sizeof buffer) : 0;

        int steps = 0;
        for (const char* next = buffer; next < buffer + size;) {
            const auto& event = *reinterpret_cast<const inotify_event*>(next);
            steps += event.len > 0 && std::string_view(event.name).find("SAVE_GAME") != std::string_view::npos;
            next += sizeof event + event.len;
        }
        return steps;
    }

private:
    int descriptor_ = inotify_init();
};

bool hasEnded(pid_t process)
{
    siginfo_t info{};
    return waitid(P_PID, process, &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != 0;
}

/// A tournament that was killed after a stage's last match resumes at the hub, and the match button moves it on.
void closeFinishedStage()
{
    if (Soccer::State != Football::Game_State::PRACTICE || !Fixtures::NoUpcomingMatches())
        return;
    driver::tap("Button_Bottom_Match");
    driver::wait(1);
    driver::goHome();
}

/// Plays a week and kills the game just after that step of its saving. If the week has fewer, returns how many.
std::optional<int> playAndKill(const Snapshot& snapshot, const fs::path& scratch, int fatalStep, rng::Stream& random)
{
    const SaveWatch watch(snapshot.isLeagueCareer ? scratch / "league" : scratch);
    const pid_t game = driver::spawn([&] {
        resume(scratch, snapshot.isLeagueCareer, fatalStep);
        advanceAWeek();
        return EXIT_SUCCESS;
    });

    int steps = 0;
    while (steps < fatalStep && !hasEnded(game))
        steps += watch.awaitSteps();
    usleep(random.whole(0, 2) * random.whole(0, 3000));
    kill(game, SIGKILL);

    int status = 0;
    waitpid(game, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        return std::nullopt;
    if (status != 0)
        throw driver::Failure("the game failed before it could be killed");
    return steps;
}

}

void killTrial(std::uint64_t seed, const fs::path& scratch, const std::vector<Snapshot>& snapshots)
{
    rng::Stream random(~seed);
    const Snapshot* snapshot = nullptr;
    for (std::optional<int> steps = 40; steps;) {
        snapshot = &restore(seed, scratch, snapshots);
        steps = playAndKill(*snapshot, scratch, random.whole(1, *steps), random);
    }

    resume(scratch, snapshot->isLeagueCareer, seed);
    if (!snapshot->isLeagueCareer)
        closeFinishedStage();
    if (standing() != snapshot->standing && standing() != snapshot->standingAWeekLater)
        throw driver::Failure(fmt::format("the career resumed at\n  {}\nand not at\n  {}\nor\n  {}", standing(),
                                          snapshot->standing, snapshot->standingAWeekLater));
}

}
