#pragma once

#include "engine/core/maths.h"

class Player;

/// The steps of `Player::MoveAndKick`.
namespace play {

/// Where a footballer runs in this frame.
struct Run {
    Vec3 target;
    bool facesBall = false; ///< Otherwise he faces the way he runs.
};

/// Lets the computer's carrier choose a kick when one is due. True when that ends his frame, as the pass test does.
bool considerKick(Player& carrier);
/// Lets a keeper dive at the other side's shot.
void considerDive(Player& keeper);
/// Stops him, or rolls his speed when a roll is due.
void updateSpeed(Player& player, float distanceToTarget);
/// Bends the run to slides, dives, penalties, the offside line and the pitch, then moves and turns him.
void steer(Player& player, Run run);

/// Lying on the ground after a slide or a dive.
bool isDown(const Player& player);
void endSlide(Player& player);
void endDive(Player& player);

}
