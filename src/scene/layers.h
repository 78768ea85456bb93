#pragma once

/// The layers that keep each camera to its own things.
namespace scene::layers {

inline constexpr int world = 0;
inline constexpr int flatBoards = 5;
inline constexpr int sky = 11;
inline constexpr int globe = 12;
inline constexpr int playerCard = 13;
inline constexpr int tacticsBoard = 14;
inline constexpr int titlePicture = 20;

}
