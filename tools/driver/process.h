#pragma once

#include <functional>
#include <sys/types.h>

/// The game's state is global, so each launch of it needs a process of its own.
namespace driver {

/// Starts `body` in a copy of this process, which must not have launched the game.
pid_t spawn(const std::function<int()>& body);
/// Waits for that process and returns whether it ended well. A crash is told on the console.
bool succeeded(pid_t process);

/// Moves the two-player match to ports that go by this process's id, so that runs side by side do not find each other.
void usePrivatePorts();

}
