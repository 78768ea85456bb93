#pragma once

#include "engine/core/objects/object.h"

/// The overlay that covers the loading scene, and the game scene until that is ready to be seen.
inline constexpr std::string_view loadingCoverName = "Canvas_DontDestroy_HideAll";

/// Shows the loading scene for five seconds, then lets the game scene take over.
class LoadingScreen : public Component {
public:
    explicit LoadingScreen(int gameSceneIndex) : gameSceneIndex_(gameSceneIndex) {}

    void onCreate() override;
    void start() override;

private:
    Routine LoadNewScene(int sceneIndex);

    int gameSceneIndex_;
    float waitBeforeActivate = 0;
};

namespace Game_GlobalFunc {

/// Fills the display, unless the game already does or the player asked for a window.
void FullScreenMode(std::string_view reason);

}
