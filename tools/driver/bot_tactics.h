#pragma once

#include "engine/core/maths.h"

#include <optional>

class Player;

/// The bot's reading of the pitch. It only looks; points and directions are pitch points (x, z).
namespace driver::tactics {

/// A swipe as the pitch sees it.
struct Stroke {
    Vec2 direction;
    float power = 0;
};

/// What the user's carrier should do with the ball now; nothing means that he runs on.
std::optional<Stroke> chooseKick(const Player& carrier);
/// How the user's side takes the restart that is due. `towardsPost` runs from -1 to 1 and places a penalty.
Stroke chooseRestart(const Player& taker, float towardsPost);
/// The slide that would win the ball now, if there is one.
std::optional<Stroke> chooseSlide(const Player& tackler, const Player& carrier);

}
