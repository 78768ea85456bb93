#pragma once

#include "engine/core/objects/component.h"

/// The game's only door to the advertising service.
namespace NexoAds {

/// Whether a rewarded video (true) or an interstitial advert (false) can be shown now. Never, with adverts off.
bool IsAdReady(bool rewarded);
/// Whether an advert is on screen at this moment.
bool isShowing();

/// Shows an interstitial advert, when one is ready.
void ShowAd();
/// Shows a rewarded video, when one is ready; watching it to its end pays the reward.
void ShowRewardedAd();
/// Pays one watched video (a fitness drink, or cash in the league career), announces it and saves.
void RewardPlayer();

/// Starts the service with the configured id, and in the debug mode shows when no advert is ready.
class Controller : public Component {
public:
    void start() override;
    void update() override;

private:
    bool isReady = false;
};

}
