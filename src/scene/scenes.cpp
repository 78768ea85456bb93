/*
 * Registers the builders of both scenes with the stage under fixed indices; the loading scene
 * hands the game scene's index to its `LoadingScreen`, and the game scene makes its services last,
 * once the interface has been authored.
 */
#include "scene/scenes.h"

#include "engine/core/objects/stage.h"
#include "scene/interface/interface.h"
#include "scene/interface/title_screen.h"
#include "scene/match_objects.h"
#include "scene/services.h"
#include "scene/shell.h"
#include "scene/world/world.h"
#include "shell/startup/loading_screen.h"

namespace scene {
namespace {

void authorLoadingScene()
{
    authorTitleScreen();
    stage::create("LoadingScreen").add<LoadingScreen>(gameSceneIndex);
}

void authorGameScene()
{
    authorShell();
    authorSound();
    authorWorld();
    authorMatch();
    authorInterface();
    authorServices();
}

}

void defineScenes()
{
    stage::defineScene(loadingSceneIndex, authorLoadingScene);
    stage::defineScene(gameSceneIndex, authorGameScene);
}

}
