/*
 * Forks the game into children and collects how they ended. `spawn` returns in the parent only,
 * which passes the id to `succeeded` once, since that call reaps the child.
 */
#include "driver/process.h"

#include "app/launch.h"
#include "driver/hands.h"
#include "engine/system/config.h"

#include <csignal>
#include <cstring>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace driver {

pid_t spawn(const std::function<int()>& body)
{
    // Text still in the buffers would be copied by the fork and printed twice.
    std::fflush(nullptr);
    const pid_t process = fork();
    if (process < 0)
        throw Failure("cannot start a process");
    if (process > 0)
        return process;

    // The child dies with its parent instead of playing on alone.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    std::exit(app::runProgram("zorvane-drive", body));
}

bool succeeded(pid_t process)
{
    int status = 0;
    if (waitpid(process, &status, 0) != process)
        return false;
    if (WIFSIGNALED(status))
        fmt::print(stderr, "zorvane-drive: the game was ended by a signal: {}\n", strsignal(WTERMSIG(status)));
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

void usePrivatePorts()
{
    // Below the ports that the system hands out by itself.
    const int port = 10000 + getpid() % 10000 * 2;
    config::overrideFromText(fmt::format("network = {{game_port = {}, discovery_port = {}}}", port, port + 1), "ports");
}

}
