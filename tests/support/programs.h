#pragma once

#include <fmt/core.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/wait.h>

/// How a program that a test ran ended: its exit status (-1 if it did not exit) and all it wrote.
struct ProgramOutcome {
    int status = -1;
    std::string output;
};

/// Runs one of the programs built beside the tests, in `folder`, with the console's two streams joined. `settings`
/// goes before the program on the command line, for the environment it runs in.
inline ProgramOutcome runBuiltProgram(std::string_view program, const std::filesystem::path& folder,
                                      std::string_view arguments, std::string_view settings = {})
{
    const std::filesystem::path built = std::filesystem::read_symlink("/proc/self/exe").parent_path() / program;
    const std::string command =
        fmt::format("cd '{}' && {} '{}' {} 2>&1", folder.string(), settings, built.string(), arguments);

    ProgramOutcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return outcome;
    char block[4096];
    for (std::size_t count; (count = std::fread(block, 1, sizeof block, pipe)) > 0;)
        outcome.output.append(block, count);
    const int status = pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}
