/*
 * Finds the game's shipped files and reads them whole. Names are resolved against one folder,
 * worked out from the running program's own path. Both `read` and `checkAll` go through `path`, so
 * a missing file ends in the same `StartupError`.
 */
#include "engine/system/assets.h"

#include "engine/system/startup_error.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>

namespace assets {
namespace {

// Beside the program in a build folder, one level up once it is installed into bin/.
const std::filesystem::path& folder()
{
    // Worked out at first use and then kept: a program in /opt/game/bin tries
    // /opt/game/bin/share/zorvane first, then /opt/game/share/zorvane.
    static const std::filesystem::path found = [] {
        const std::filesystem::path programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        const std::filesystem::path beside = programFolder / "share/zorvane";
        return std::filesystem::is_directory(beside) ? beside : programFolder.parent_path() / "share/zorvane";
    }();
    return found;
}

}

void checkAll()
{
    std::istringstream index(read("index.txt"));
    for (std::string name; std::getline(index, name);)
        path(name);
}

bool exists(std::string_view name)
{
    // With an error code the test does not throw: a path that cannot be examined counts as
    // missing.
    std::error_code ignored;
    return std::filesystem::exists(folder() / name, ignored);
}

std::filesystem::path path(std::string_view name)
{
    if (!exists(name))
        throw StartupError(fmt::format("missing asset {}", (folder() / name).string()));
    return folder() / name;
}

std::string read(std::string_view name)
{
    const std::ifstream file(path(name), std::ios::binary);
    if (!file)
        throw StartupError(fmt::format("cannot read the asset {}", path(name).string()));
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

}
