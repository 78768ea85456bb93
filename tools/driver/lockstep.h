#pragma once

#include <functional>
#include <vector>

namespace driver {

/// Runs each body in a process of its own, and returns whether all ended well. None gets more than a frame ahead of
/// another, so that their games keep the same time however busy the machine is.
bool runInLockstep(const std::vector<std::function<int()>>& bodies);

/// Once a frame: waits for the others. Does nothing in a process that runs alone.
void keepStep();

}
