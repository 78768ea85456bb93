/*
 * Asks for full screen, keeps the cover over the change of scenes and loads the game scene behind
 * it, letting that scene take over no sooner than five seconds after the start.
 */
#include "shell/startup/loading_screen.h"

#include "engine/core/clocks.h"
#include "engine/core/log.h"
#include "engine/core/objects/stage.h"
#include "engine/system/screen.h"

void LoadingScreen::onCreate()
{
    Game_GlobalFunc::FullScreenMode("LoadingScreen.onCreate");
}

void LoadingScreen::start()
{
    constexpr float shortestShowing = 5;
    if (const Ref<Object> cover = stage::find(loadingCoverName))
        stage::keepAcrossScenes(*cover);
    // The deadline is set before the routine runs, so its opening pause of 0.1 seconds and the
    // loading itself count towards the five seconds.
    waitBeforeActivate = clocks::now() + shortestShowing;
    run(LoadNewScene(gameSceneIndex_));
}

Routine LoadingScreen::LoadNewScene(int sceneIndex)
{
    co_await Wait::forSeconds(0.1f);
    stage::beginLoading(sceneIndex);
    while (clocks::now() < waitBeforeActivate)
        co_await Wait::nextFrame();
    stage::allowActivation();
}

void Game_GlobalFunc::FullScreenMode(std::string_view reason)
{
    if (screen::isFullScreen() || !screen::enterFullScreen())
        return;

    const Size size = screen::windowSize();
    logging::write(logging::Type::Log,
                   fmt::format("Game_GlobalFunc.FullScreenMode: screen resolution width = {}, height = {}, reason = {}",
                               size.x, size.y, reason));
}
