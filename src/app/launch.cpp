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

namespace app {

void configure(const Options& options)
{
    logging::setVerbose(options.isVerbose);
    assets::checkAll();
    if (!options.configFile.empty())
        config::overrideFromFile(options.configFile);
    fonts::checkAll();
    if (const std::string flags = config::text("flags.folder"); !std::filesystem::is_directory(flags))
        throw StartupError(fmt::format("missing flags {} (packages.txt lists what to install)", flags));
    if (options.window && host::isUnattended())
        screen::resize(*options.window);

    // The careers name their files alike, so the league career keeps to a folder of its own.
    Game_GlobalVar::gameZenithMode = !options.isLeagueCareer;
    const std::filesystem::path folder = options.dataFolder.empty() ? host::dataFolder().string() : options.dataFolder;
    host::setDataFolder(options.isLeagueCareer ? folder / "league" : folder);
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
