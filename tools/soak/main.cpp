#include "app/launch.h"
#include "driver/hands.h"
#include "driver/process.h"
#include "engine/core/log.h"
#include "engine/system/host.h"
#include "soak/trials.h"

#include <algorithm>
#include <charconv>
#include <deque>
#include <limits>
#include <optional>
#include <unistd.h>

namespace {

/// No trial takes this many seconds of real time unless the game hangs.
constexpr unsigned longestTrial = 900;

struct Kind {
    std::string_view name;
    int fullCount; ///< 0: one for each snapshot.
    decltype(&soak::killTrial) run;
};

constexpr Kind kinds[] = {
    {"monkey", static_cast<int>(10 * 3600 / soak::monkeySeconds), soak::monkeyTrial},
    {"kills", 0, soak::killTrial},
    {"damage", 1000, soak::damageTrial},
    {"typing", 184, soak::typingTrial}, // Each hostile text in each name field, held either way up.
    {"career", 3, soak::careerTrial},   // A hundred seasons simulated, a hundred won, twenty tournaments.
};

/// The value of a numeric option, which must be at least `least`.
int wholeNumber(std::string_view option, const std::string& digits, int least)
{
    int number = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    if (digits.empty() || error != std::errc() || stop != end || number < least)
        throw driver::Failure(fmt::format("{} takes a whole number from {}, not \"{}\"", option, least, digits));
    return number;
}

/// Returns the number of trials that failed.
int runTrials(const Kind& kind, const std::vector<soak::Snapshot>& snapshots, int firstSeed, int count,
              std::size_t jobs)
{
    const std::filesystem::path folder = host::dataFolder();
    std::deque<std::pair<int, pid_t>> running;
    int failures = 0;

    for (int seed = firstSeed; seed < firstSeed + count || !running.empty();) {
        if (seed < firstSeed + count && running.size() < jobs) {
            running.emplace_back(seed, driver::spawn([&] {
                                     const auto scratch = folder / std::to_string(seed);
                                     alarm(longestTrial);
                                     logging::setVerbose(soak::isVerbose);
                                     kind.run(seed, scratch, snapshots);
                                     std::filesystem::remove_all(scratch);
                                     return EXIT_SUCCESS;
                                 }));
            ++seed;
            continue;
        }
        if (!driver::succeeded(running.front().second)) {
            fmt::print(stderr, "FAILED: zorvane-soak {} --seed {} --count 1\n", kind.name, running.front().first);
            ++failures;
        }
        running.pop_front();
    }
    return failures;
}

}

int main(int argc, char** argv)
{
    return app::runProgram("zorvane-soak", [&] {
        app::Options options;
        std::string name, seed = "1", count, jobs = "1", step;
        // Each trial chooses its own career, window and folder.
        if (!app::parseOptions("zorvane-soak", "Tries to break Zorvane.", {argv + 1, argv + argc}, options,
                               {{"KIND", &name, "monkey, kills, damage, typing or career"},
                                {"--seed", &seed, "The first trial's seed"},
                                {"--count", &count, "How many trials (default: the full soak)"},
                                {"--jobs", &jobs, "How many at a time"},
                                {"--step", &step, "kills: only before this change to the disk (default: each)"}},
                               app::GameOptions::VerboseOnly))
            return EXIT_SUCCESS;

        soak::isVerbose = options.isVerbose;
        const auto kind = std::ranges::find(kinds, name, &Kind::name);
        if (kind == std::end(kinds))
            throw driver::Failure("there is no kind of trial called " + name);
        if (!step.empty() && kind->name != "kills")
            throw driver::Failure("--step is for the kills alone");
        soak::aimedStep = step.empty() ? 0 : wholeNumber("--step", step, 0);
        const int firstSeed = wholeNumber("--seed", seed, 0), jobCount = wholeNumber("--jobs", jobs, 1);
        const std::optional<int> trialCount =
            count.empty() ? std::nullopt : std::optional(wholeNumber("--count", count, 1));

        const std::filesystem::path folder = host::dataFolder(); // Each launch of the game moves that.
        const std::vector<soak::Snapshot> snapshots = soak::takeSnapshots(folder);
        const int fullCount = kind->fullCount > 0 ? kind->fullCount : static_cast<int>(snapshots.size());
        const int trials = trialCount.value_or(fullCount);
        // The seeds are counted up to the one after the last trial's, which must be a number too.
        if (const int room = std::numeric_limits<int>::max() - firstSeed; trials > room)
            throw driver::Failure(fmt::format("--seed {} leaves room for {} trial{}, not {}", firstSeed, room,
                                              room == 1 ? "" : "s", trials));
        const int failures = runTrials(*kind, snapshots, firstSeed, trials, static_cast<std::size_t>(jobCount));
        fmt::print("{}: {} of {} trials failed\n", name, failures, trials);
        return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    });
}
