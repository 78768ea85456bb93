#pragma once

#include "squad/fwd.h"

#include <array>

class Player;

// Who is on the pitch, and where he stands when play starts.
namespace Soccer {

/// The 22 footballer objects exist; they are made once and serve every match.
inline bool spawnInit = false;

/// Which slots of each side take part in the current practice or penalty.
inline std::array<bool, 11> teamPlayer_visible{};
inline std::array<bool, 11> teamOpponent_visible{};

/// Makes a side's eleven footballers.
void SpawnPlayers(const TeamPtr& team);
/// Puts a side on its kick-off positions, with takers at the ball if it is `kickingOff` (which may be null).
/// Footballers who are off the pitch are moved only with `forceReset`.
void ResetPlayerPositions(Team& team, const Team* kickingOff, bool forceReset);
/// Stands a footballer on the pitch point (x, z), facing `yaw` degrees. Null is ignored.
void SetPlayerCoords(Player* player, int x, int z, float yaw);

/// Refills the side's visibility flags; true when a practice or penalty line-up is in force.
bool GetPlayersForPractice(const Team& team);
/// Puts those of a side who take part on the pitch, or takes everyone off.
void ShowPlayers(Team& team, bool active);
/// Shows or hides both sides, the ball and the circles.
void ShowOnPitchPlayers(bool active);
/// Hides or shows the bodies of everyone on the pitch, for the lowest draw quality.
void HideAllPlayersMesh(bool hide);

/// Poses for a whole side.
void ForcePlayerIdle(Team& team);
void ForcePlayerCelebrate(Team& team);
void ForcePlayerSad(Team& team);

}
