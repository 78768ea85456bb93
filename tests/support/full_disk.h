#pragma once

#include "engine/system/runtime.h"

#include <sys/resource.h>

/// Runs the action while the system lets no file grow past a few bytes, so that every write fails half way.
void onFullDisk(auto action)
{
    struct Limit {
        rlimit before{};
        ~Limit() { setrlimit(RLIMIT_FSIZE, &before); }
    } limit;

    runtime::start();
    getrlimit(RLIMIT_FSIZE, &limit.before);
    const rlimit full{100, limit.before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    action();
}
