/*
 * Runs several bodies in a process each and keeps their frames together. `runInLockstep` puts one
 * counter per process in shared memory, starts them and waits for them to end. `keepStep`, called
 * before a frame, counts that frame and waits until the others have begun it too. The counter of
 * an ended process is set to the maximum, so that nobody goes on waiting for it.
 */
#include "driver/lockstep.h"

#include "driver/hands.h"
#include "driver/process.h"

#include <atomic>
#include <limits>
#include <span>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace driver {
namespace {

using Counter = std::atomic<std::int64_t>;

constexpr std::int64_t ended = std::numeric_limits<std::int64_t>::max();
constexpr useconds_t napMicroseconds = 100;

/// The frames that each process has begun, in memory that they share.
std::span<Counter> frames;
Counter* ownFrames = nullptr;

}

bool runInLockstep(const std::vector<std::function<int()>>& bodies)
{
    // The mapping has to be shared and made before the processes start, or each would count in
    // memory of its own.
    void* shared =
        mmap(nullptr, bodies.size() * sizeof(Counter), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED)
        throw Failure("cannot share memory between the processes");
    frames = {static_cast<Counter*>(shared), bodies.size()};
    std::uninitialized_value_construct(frames.begin(), frames.end());

    std::vector<pid_t> processes;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        processes.push_back(spawn([&] {
            ownFrames = &frames[i];
            return bodies[i]();
        }));
    }

    bool allEndedWell = true;
    for (std::size_t left = processes.size(); left > 0; --left) {
        siginfo_t next{};
        // WNOWAIT leaves the ended child uncollected, so that its pid still stands for it when
        // `succeeded` asks.
        if (waitid(P_ALL, 0, &next, WEXITED | WNOWAIT) != 0)
            return false;
        frames[std::ranges::find(processes, next.si_pid) - processes.begin()] = ended;
        allEndedWell &= succeeded(next.si_pid);
    }
    return allEndedWell;
}

void keepStep()
{
    // Only a process started by `runInLockstep` has a counter; any other runs its frames without
    // waiting.
    if (!ownFrames)
        return;
    // With counters at 5 and 4, the first process naps until the second reaches 5, so they are
    // never more than one frame apart.
    const std::int64_t frame = ++*ownFrames;
    while (std::ranges::any_of(frames, [&](const Counter& other) { return other < frame; }))
        usleep(napMicroseconds);
}

}
