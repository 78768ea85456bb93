#pragma once

#include "engine/storage/files.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

/// Runs `step` in a child process that kills itself just before the change to the disk for which `isFatal` says so;
/// how the child ended, as `waitpid` tells it. A step that ends by itself exits with success.
inline int statusOfStepKilledWhen(const std::function<bool(const std::filesystem::path&)>& isFatal,
                                  const std::function<void()>& step)
{
    const pid_t game = fork();
    if (game == 0) {
        storage::watchChanges([&](storage::Change, const std::filesystem::path& file) {
            if (isFatal(file))
                std::raise(SIGKILL);
        });
        step();
        std::quick_exit(EXIT_SUCCESS);
    }
    int status = 0;
    waitpid(game, &status, 0);
    return status;
}

/// Whether it was killed.
inline bool isKilledDuring(const std::function<bool(const std::filesystem::path&)>& isFatal,
                           const std::function<void()>& step)
{
    return WIFSIGNALED(statusOfStepKilledWhen(isFatal, step));
}

/// The same, killed just before its `count`-th change.
inline int statusOfStepKilledAtChange(int count, const std::function<void()>& step)
{
    int changes = 0;
    return statusOfStepKilledWhen([&](const std::filesystem::path&) { return ++changes == count; }, step);
}

inline bool isKilledAtChange(int count, const std::function<void()>& step)
{
    return WIFSIGNALED(statusOfStepKilledAtChange(count, step));
}
