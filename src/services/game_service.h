#pragma once

#include "engine/core/objects/component.h"

#include <string>
#include <string_view>

enum class AchievementID;

/// The game's only door to the game service, which mirrors the achievements and keeps the leaderboard.
namespace NexoSocial {

/// The id of the game's one leaderboard.
inline std::string leaderboardID;
inline bool signedIn = false;
/// The service knew of at least one achievement when the user signed in.
inline bool achievementsFound = false;

/// Reports a score; a failure is logged and not retried.
void LeaderboardPostScore(std::string_view ID, int score);
/// Open the service's own views.
void LeaderboardShow();
void AchievementShow();

/// Registers an entry of the achievement table with the service, at 0 percent.
void AchievementCreate(AchievementID ID);
/// Reports `progress` in percent. An achievement without an id on the service is left out.
void AchievementProgress(AchievementID ID, double progress);

/// Signs the user in.
class Controller : public Component {
public:
    void start() override;
};

}
