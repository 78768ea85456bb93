#include "scene/scenes.h"

#include "engine/core/stage.h"
#include "scene/match_objects.h"
#include "scene/world/world.h"

namespace scene {
namespace {

void authorLoadingScene()
{
    // The loading screen.
}

void authorGameScene()
{
    // The shell and the sound.

    authorWorld();

    // The ball, the footballers and the match's controller.
    authorMatch();

    // The interface.

    // The outside services and the two-player match.
}

}

void defineScenes()
{
    stage::defineScene(loadingSceneIndex, authorLoadingScene);
    stage::defineScene(gameSceneIndex, authorGameScene);
}

}
