/*
 * Asks the advert provider whether an advert is ready, shows it, and turns the outcome of a
 * rewarded video into a notice or a payment. ShowRewardedAd hands HandleShowResult to the
 * provider; a finished video leads from there to RewardPlayer, which pays, announces, counts and
 * saves. Interstitials are shown without a callback, so they pay nothing. The Controller
 * initialises the provider at start and, in debug mode, keeps an indicator in step with its
 * readiness.
 */
#include "services/ads.h"

#include "career/economy.h"
#include "career/transfers.h"
#include "engine/core/log.h"
#include "engine/core/objects/object.h"
#include "engine/system/config.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "menus/widgets/move.h"
#include "screens/dialogs.h"
#include "screens/notices.h"
#include "services/providers.h"
#include "shell/audio_manager.h"
#include "shell/debug_log.h"
#include "shell/globals/global_vars.h"
#include "shell/save/analytics.h"
#include "shell/save/batch.h"
#include "shell/save/save_data.h"
#include "shell/save/save_settings.h"
#include "shell/texts/strings.h"
#include "squad/team.h"

using Game_GlobalFunc::convertToCurrency;
using services::adverts;
using Result = services::AdvertProvider::Result;

namespace NexoAds {
namespace {

/// Left to the service, for rewarded videos and interstitials alike.
constexpr std::string_view placementId;
constexpr std::string_view rewardReason = "Ad Revenue";

void announce(GUIMove_Script& panel, float afterSeconds)
{
    constexpr float secondsShown = 3;
    panel.Move(true, afterSeconds);
    panel.WaitThenExit(secondsShown);
}

void Skipped()
{
    GUI_Manager::Message_NoClear_Text->text = Strings::getString("S_AdsSkipped");
    announce(*GUI_Manager::Message_NoClear_Move, 1);
}

// ShowRewardedAd gives this to the provider as its callback. A failed video is written to the log
// only; a skipped one also tells the player, and neither pays.
void HandleShowResult(Result result)
{
    switch (result) {
    case Result::Failed:
        return logging::write(logging::Type::Error, "NexoAds.HandleShowResult: The ad failed to be shown.");
    case Result::Skipped:
        Debug_Log::Out(3, Debug_Log::GREEN, "NexoAds.HandleShowResult: The ad was skipped before reaching the end.");
        return Skipped();
    case Result::Finished:
        Debug_Log::Out(3, Debug_Log::GREEN, "NexoAds.HandleShowResult: The ad was successfully shown.");
        // Set before the payment, so it becomes true even when RewardPlayer returns early for want
        // of a team.
        Game_GlobalVar::AdWatched = true;
        return RewardPlayer();
    }
}

// Writes the cash panel's texts and credits the career, but leaves moving the panel and saving to
// RewardPlayer. In the Zenith mode the reward is one drink, and the weekly advert bonus stays as
// it was.
void payReward()
{
    using namespace GUI_Manager;
    if (Game_GlobalVar::gameZenithMode) {
        Message_NoClear_Cash_Text->text = Strings::getString("S_AdsReceived");
        Message_NoClear_Cash_TextCash->text = "1";
        Game_GlobalFunc::Drinks(1, rewardReason, false);
        return;
    }

    // Asked for once, so that the panel, the weekly bonus and the cash all get the same figure.
    const int amount = Game_GlobalFunc::Ad_GetCash();
    Message_NoClear_Cash_Text->text = Strings::getString("S_AdsRewarded");
    Message_NoClear_Cash_TextCash->text = convertToCurrency(amount, false, false);
    Game_GlobalFunc::addMoney(Soccer::saveData.weekly_AdBonus, amount);
    Game_GlobalFunc::Cash(amount, rewardReason);
}

}

// False without a provider, which is why the two functions that show adverts can use the handle
// straight after this check.
bool IsAdReady(bool rewarded)
{
    return adverts && adverts->isReady(rewarded ? placementId : "");
}

bool isShowing()
{
    return adverts && adverts->isShowing();
}

void ShowAd()
{
    if (IsAdReady(false))
        adverts->show("", {});
}

void ShowRewardedAd()
{
    if (IsAdReady(true))
        adverts->show(placementId, HandleShowResult);
}

void RewardPlayer()
{
    // The career may have been abandoned while the video ran.
    if (!Soccer::teamPlayer)
        return;

    AudioManager::playSound(AudioManager::soundFX_GUI_purchase);
    payReward();
    // By now payReward has written the panel's texts, so it comes in with the figures of this
    // reward.
    announce(*GUI_Manager::Message_NoClear_Cash_Move, 2);
    ++Soccer::saveData.ads_video;
    ++Soccer::analytics.ads_video_watched;

    const auto money = [](int amount) { return convertToCurrency(amount, false, true); };
    Debug_Log::Out(3, "NexoAds.RewardPlayer: cash = {}, bonus = {}, ad bonus = {}", money(Soccer::saveData.cash),
                   money(Soccer::teamPlayer->match_Var.bonus), money(Soccer::saveData.weekly_AdBonus));
    // The weekly profit is worked out after the bonus has grown and before the save data is
    // written.
    Transfers::calculateWeeklyProfit();
    // The reward and its count reach the disk together.
    const save::Batch batch;
    // The batch lasts until the function ends, so all three saves fall inside it.
    Soccer::saveData.Save();
    Soccer::saveSettings.Save();
    Analytics::Save("Reward");
}

// The order of the checks matters: the provider is tested for null before it is asked anything,
// and the last two branches rely on that. Only a supported provider that has not been initialised
// gets the id.
void Controller::start()
{
    const std::string gameId = config::text("adverts.game_id");
    const bool testMode = config::flag("adverts.test_mode");

    // An empty id is how a player turns adverts off, so it must not raise an error report at every start.
    if (gameId.empty()) {
        logging::write(logging::Type::Warning,
                       "NexoAds.Start: Failed to initialize Nexo Ads. Game ID is null or empty.");
    } else if (!adverts || !adverts->isSupported()) {
        logging::write(logging::Type::Warning, "NexoAds.Start: Unable to initialize Nexo Ads. Platform not supported.");
    } else if (adverts->isInitialized()) {
        Debug_Log::Out(3, Debug_Log::GREEN, "NexoAds.Start: Nexo Ads is already initialized.");
    } else {
        Debug_Log::Out(3, Debug_Log::GREEN, "NexoAds.Start: Initialize Nexo Ads using Game ID {} with Test Mode {}.",
                       gameId, testMode ? "enabled" : "disabled");
        adverts->initialize(gameId, testMode);
    }
}

void Controller::update()
{
    // Past this line only when readiness has changed since the last look, so the log gets a line
    // for each change and not for each frame.
    if (!Game_GlobalVar::debug || IsAdReady(false) == isReady)
        return;

    // The two values are known to differ here, so flipping the stored one brings it level without
    // asking the provider again.
    isReady = !isReady;
    Debug_Log::Out(3, Debug_Log::GREEN, "NexoAds.Update: ad is ready = {}", isReady);
    // The indicator is on while no advert is ready. Since `isReady` starts as false, it is first
    // touched when an advert becomes ready.
    GUI_Manager::GUI_Indicator_Ads->object().setActive(!isReady);
}

}
