#pragma once

/// What the game is made of: named objects with the game's components on them.
namespace scene {

inline constexpr int loadingSceneIndex = 0;
inline constexpr int gameSceneIndex = 1;

/// Tells the stage how both scenes are made.
void defineScenes();

}
