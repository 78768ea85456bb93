// Empty bodies of functions that are called before they are built. This file only shrinks.

#include "presentation/scenery/earth.h"
#include "squad/fwd.h"

void Earth_script::start() {}
void Earth_script::update() {}
void Earth_script::Focus_On_Continent() {}

namespace Tutorial_Manager {
void stepLessons() {}
void tutorialStart_NoFlick(bool) {}
void showTip() {}
void reset() {}
}
#include "services/ads.h"
#include "services/analytics_events.h"
#include "services/game_service.h"
#include "services/rate_app.h"
#include "services/sharing.h"

// clang-format off
bool NexoAds::IsAdReady(bool) { return false; }
bool NexoAds::isShowing() { return false; }
void NexoAds::ShowAd() {}
void NexoAds::ShowRewardedAd() {}
void NexoAds::RewardPlayer() {}
void NexoAnalytics::OnMatchComplete(int, int, int, int) {}
void NexoAnalytics::OnMatchComplete_Other() {}
void NexoAnalytics::OnSeasonComplete() {}
void NexoAnalytics::OnError(std::string_view, std::string_view, std::string_view, std::string_view, std::string_view) {}
void NexoAnalytics::OnFirstMatchStarted() {}
void NexoAnalytics::OnFirstMatchCompleted() {}
void NexoAnalytics::OnSettingsOpened() {}
void NexoAnalytics::OnHighScore() {}
void NexoAnalytics::OnMostGoals() {}
void NexoAnalytics::OnTournamentsWon() {}
void NexoAnalytics::OnLeaguesWon() {}
void NexoAnalytics::OnExpensivePlayer() {}
void NexoAnalytics::OnEndQualifyingZN() {}
void NexoAnalytics::OnEndFinalsZN() {}
void NexoSocial::LeaderboardPostScore(std::string_view, int) {}
void NexoSocial::LeaderboardShow() {}
void NexoSocial::AchievementShow() {}
void NexoSocial::AchievementCreate(AchievementID) {}
void NexoSocial::AchievementProgress(AchievementID, double) {}
void Social_Manager::shareAndroidImage() {}
void Social_Manager::ShareToTwitter() {}
void Social_Manager::ShareToFacebook() {}
void Rate_App::AskForRating(bool) {}
void Rate_App::Open() {}
// clang-format on
