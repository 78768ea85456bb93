#pragma once

#include "squad/fwd.h"

class Player;

namespace Soccer {

/// How a side spreads out. All zero is open play; the set pieces each have their own.
struct ShapeParameters {
    float minWidth = 0, minLength = 0; ///< The stretch across and along the pitch; 0 for the tuning's default.
    float offsetX = 0, offsetY = 0;    ///< The room kept from the touch lines and from the goal lines.
    bool random = false;
    float forwardsPushForwards = 0, midfieldPushForwards = 0;
    float forwardsPushSideways = 0, midfieldPushSideways = 0;
};

/// Gives each footballer of the side his `pos_target` for the situation: open play or the restart that is due.
void set_playerPos_target(Team& team);
/// Lays the side's formation out as a block that stretches and slides with the ball.
void playerPos_target(Team& team, ShapeParameters shape);

/// 0 with the ball on the side's own goal line, 1 on the line it attacks.
float ballOnPitchPercentage(const Team& team);
/// The same for a footballer.
float playerOnPitchPercentage(const Team& team, const Player& player);
/// 1 next to the pitch's long axis, falling towards the touch lines; 0 exactly on it.
float playerWidthPercentage(const Team& team, const Player& player);

enum class GoalArea { Either, Own, Attacked };

/// Whether the ball is in the middle of a last quarter of the pitch. Only `Either` does without a team.
bool ballNearGoalArea(GoalArea area, const Team* team);

/// Null while neither side has the ball.
TeamPtr teamNotInPossession();

}
