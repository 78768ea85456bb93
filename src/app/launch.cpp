#include "app/launch.h"

#include "engine/core/log.h"
#include "engine/core/objects/stage.h"
#include "engine/system/assets.h"
#include "engine/system/config.h"
#include "engine/system/host.h"
#include "engine/system/runtime.h"
#include "engine/system/screen.h"
#include "engine/system/startup_error.h"
#include "engine/text/font.h"
#include "scene/scenes.h"
#include "shell/globals/global_vars.h"

#include <arpa/inet.h>
#include <climits>
#include <unistd.h>

namespace app {
namespace {

/// The longest path that the game writes below its data folder, with some to spare: a career exported under the
/// longest club's id, on its way into place ("Download/SAVE_GAME_…_S01W01.sav.tmp").
constexpr std::size_t longestSavePath = 64;
/// The longest name among those files.
constexpr long longestSaveName = 48;

/// A folder that takes the game's files only until the first save would lose the career at the next start.
void checkRoomForSaves(std::filesystem::path folder)
{
    if (!folder.has_filename())
        folder = folder.parent_path();
    const long pathMax = pathconf(folder.c_str(), _PC_PATH_MAX), nameMax = pathconf(folder.c_str(), _PC_NAME_MAX);
    // The longest path that the system takes, without its closing null.
    const std::size_t longestPath = static_cast<std::size_t>(pathMax > 0 ? pathMax : PATH_MAX) - 1;
    const std::size_t longestFolder = longestPath - 1 - longestSavePath;
    if (folder.native().size() > longestFolder)
        throw StartupError(fmt::format("cannot use {} as the data folder: its path has {} characters, and the saves "
                                       "need one of at most {}",
                                       shownSafely(folder.string()), folder.native().size(), longestFolder));
    if (nameMax > 0 && nameMax < longestSaveName)
        throw StartupError(fmt::format("cannot use {} as the data folder: its file system keeps names of at most {} "
                                       "characters, and the saves need {}",
                                       shownSafely(folder.string()), nameMax, longestSaveName));
}

/// The settings that a file may give but that no run could use.
void checkSettings(std::string_view origin)
{
    constexpr int highestPort = 65535;
    for (const char* key : {"network.game_port", "network.discovery_port"}) {
        if (const int port = config::number(key); port < 1 || port > highestPort)
            throw StartupError(fmt::format("{}: {} takes a port from 1 to {}, not {}", origin, key, highestPort, port));
    }
    // An empty code would match every name field that is closed untouched.
    for (const char* key : {"codes.debug", "codes.creator"}) {
        if (config::text(key).empty())
            throw StartupError(fmt::format("{}: {} must not be empty", origin, key));
    }
    const std::string address = config::text("network.discovery_address");
    if (in_addr numeric{}; inet_pton(AF_INET, address.c_str(), &numeric) != 1)
        throw StartupError(fmt::format("{}: network.discovery_address takes a numeric address such as "
                                       "255.255.255.255, not \"{}\"",
                                       origin, shownSafely(address)));
}

}

void configure(const Options& options)
{
    logging::setVerbose(options.isVerbose);
    assets::checkAll();
    if (!options.configFile.empty())
        config::overrideFromFile(options.configFile);
    checkSettings(options.configFile.empty() ? "the settings" : shownSafely(options.configFile));
    fonts::checkAll();
    if (const std::string flags = config::text("flags.folder"); !std::filesystem::is_directory(flags))
        throw StartupError(fmt::format("{}: flags.folder is {}, where there are no flags (packages.txt lists what to "
                                       "install)",
                                       options.configFile.empty() ? "the settings" : shownSafely(options.configFile),
                                       shownSafely(flags)));
    if (options.window && host::isUnattended())
        screen::resize(*options.window);

    // The careers name their files alike, so the league career keeps to a folder of its own.
    Game_GlobalVar::gameZenithMode = !options.isLeagueCareer;
    const std::filesystem::path folder = options.dataFolder.empty() ? host::dataFolder().string() : options.dataFolder;
    const std::filesystem::path career = options.isLeagueCareer ? folder / "league" : folder;
    // Before the folder is made, as far as its path tells; then as the system sees it.
    checkRoomForSaves(std::filesystem::absolute(career).lexically_normal());
    host::setDataFolder(career);
    checkRoomForSaves(host::dataFolder());
}

void launch()
{
    runtime::start();
    scene::defineScenes();
    stage::loadScene(scene::loadingSceneIndex);
}

int runProgram(std::string_view program, const std::function<int()>& body)
{
    try {
        return body();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program, error.what());
        return EXIT_FAILURE;
    }
}

}
