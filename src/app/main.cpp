/*
 * Starts the program: options are read and the settings, assets and data folder checked before the
 * window opens, so a bad setup ends in one console line and a failing status, not a half-started
 * game.
 */
#include "app/launch.h"
#include "engine/system/host.h"
#include "engine/system/runtime.h"
#include "engine/system/window.h"
#include "scene/window_icon.h"

int main(int argc, char** argv)
{
    return app::runProgram("zorvane", [&] {
        app::Options options;
        if (!app::parseOptions("zorvane", "Zorvane: manage a football team, and play its matches by swipe.",
                               {argv + 1, argv + argc}, options))
            return EXIT_SUCCESS;

        host::setUnattended(false);
        app::configure(options);
        window::open("Zorvane", options.window);
        window::setIcon(scene::windowIcon());
        app::launch();
        runtime::play();
        return EXIT_SUCCESS;
    });
}
