/*
 * Books cash and drinks in `saveData`, formats amounts, and runs the user's side of the
 * after-match advert. Money sums stop at the ends of the `int` range instead of wrapping. The
 * advert functions do not wait for anything: they set flags in `Game_GlobalVar`, and
 * Soccer::ShowAds polls these until the advert is over.
 */
#include "career/economy.h"

#include "career/leagues/league.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "match/match.h"
#include "menus/widgets/move.h"
#include "screens/dialogs.h"
#include "screens/visibility.h"
#include "services/ads.h"
#include "shell/debug_log.h"
#include "shell/globals/game_settings.h"
#include "shell/globals/global_vars.h"
#include "shell/helpers/formatting.h"
#include "shell/save/analytics.h"
#include "shell/save/batch.h"
#include "shell/save/save_data.h"
#include "shell/save/save_settings.h"
#include "shell/texts/strings.h"
#include "squad/team.h"

#include <algorithm>
#include <limits>

using Soccer::saveData;

namespace Game_GlobalFunc {
namespace {

/// Watching a video every week of a season pays this many times the base reward.
constexpr float seasonsAdvertRewards = 5;

void logAdvert(Debug_Log_Color color, std::string_view event)
{
    // After a league match turnWeek has already moved `weekNum` on, so 1 is taken off to name the
    // week that was played.
    Debug_Log::Out(3, color,
                   "Game_GlobalFunc.Ad_ShowAd: {}, Soccer.saveData.ads_interstitial = {}, "
                   "Soccer.saveData.ads_video = {}, week num = {}",
                   event, saveData.ads_interstitial, saveData.ads_video, saveData.weekNum - 1);
}

void offerVideo()
{
    logAdvert(Debug_Log::GREEN, "showing rewarded video ad");
    GUI_Manager::show(GUI_Manager::gui_Screen_Ads);
    GUI_Manager::GUIDialogBox_Ads_Move->Move(true, 0, 0.5f);
    // Shows what the video would pay; nothing is booked here. The advert itself waits for
    // Ad_ShowVideoAd.
    GUI_Manager::GUIDialogBox_Ads_TextCash->text =
        Game_GlobalVar::gameZenithMode ? "1" : convertToCurrency(Ad_GetCash(), false, false);
    saveData.ads_interstitial = 0;
    // Counts offers. Ad_ShowVideoAd counts the accepted ones in `ads_video_started`.
    ++Soccer::analytics.ads_video;
}

}

int clampMoney(std::int64_t amount)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(amount, Limits::min(), Limits::max()));
}

void addMoney(int& counter, int amount)
{
    // The sum is made in 64 bits, since overflow of a signed `int` is undefined. 2,147,483,000
    // plus 1,000 thus stops at 2,147,483,647.
    counter = clampMoney(std::int64_t{counter} + amount);
}

int Cash_Get()
{
    return saveData.cash;
}

void Cash(int addCashAmount, std::string_view reason, bool /*saveChangesInSettings*/)
{
    const int before = saveData.cash;
    addMoney(saveData.cash, addCashAmount);
    // What was really booked, so that the log always adds up to the balance.
    const int booked = saveData.cash - before;

    Debug_Log::Out(4, Debug_Log::LIME,
                   "Game_GlobalFunc.Cash: cash_SaveGame = {}, reason = {}, Soccer.saveData.cash = {}, total = {}",
                   booked, reason, saveData.cash, Cash_Get());
    // Tab-separated: amount, new balance, reason. The list grows with each booking until
    // openNewAccounts clears it for a new season.
    saveData.scoreLog.push_back(fmt::format("{}\t{}\t{}", booked, saveData.cash, reason));
}

int Drinks_Get()
{
    return saveData.drinks;
}

void Drinks(int addDrinksAmount, std::string_view reason, bool saveChangesInSettings)
{
    saveData.drinks += addDrinksAmount;
    Debug_Log::Out(4, Debug_Log::LIME,
                   "Game_GlobalFunc.Drinks: drinks_SaveGame = {}, reason = {}, Soccer.saveData.drinks = {}, total = {}",
                   addDrinksAmount, reason, saveData.drinks, Drinks_Get());
    // Without the flag the change stays in memory until some other code saves the record.
    if (!saveChangesInSettings)
        return;

    const save::Batch batch;
    saveData.Save();
    Soccer::saveSettings.Save();
    Soccer::teamPlayer->Save();
}

std::string convertToCurrency(int value, bool forceZero, bool showSymbol)
{
    // The text for "free" replaces the whole amount, so `showSymbol` has no effect on it.
    if (value == 0 && !forceZero)
        return Strings::getString("S_Free");

    const std::string amount = FormatNumber(std::int64_t{value});
    return showSymbol ? Strings::getString("S_Symbol_Currency") + amount : amount;
}

int Ad_GetCash()
{
    const std::shared_ptr<League> league = Soccer::currentLeague;
    // With one team the number of weeks below would be 0, and the division would have no usable
    // result.
    if (!league || league->numTeams < 2)
        return 0;

    // Every team meets each other one twice: 20 teams give 38 weeks. With a base reward of 38,000
    // and a league factor of 1, a video yields 38,000 * 5 / 38 = 5,000 before Money_League, so 38
    // videos yield five times the base.
    const float weeks = static_cast<float>(league->numTeams) * 2 - 2;
    const float reward =
        static_cast<float>(Game_Settings::bonus_Ads) * league->LeagueCombo(0) * seasonsAdvertRewards / weeks;
    return league->Money_League(static_cast<int>(reward));
}

void Ad_ShowAd()
{
    // Clears what the last advert left behind, or isAdvertOver could end this one at once.
    Game_GlobalVar::AdWatched = Game_GlobalVar::AdUnavailable = Game_GlobalVar::AdStarted = false;
    Game_GlobalVar::AdPlayingTime = 0;

    const bool isRewarded = Soccer::matchCurrent->type == Football::Match_Type::DEFAULT;
    if (!NexoAds::IsAdReady(isRewarded)) {
        logAdvert(Debug_Log::ORANGE,
                  isRewarded ? "rewarded video ad NOT READY (MP)" : "interstitial ad NOT READY (MP)");
        // Lets ShowAds go on at its next call, without the 3-second wait.
        Game_GlobalVar::AdUnavailable = true;
    } else if (isRewarded) {
        offerVideo();
    } else {
        logAdvert(Debug_Log::GREEN, "showing interstitial ad (MP)");
        NexoAds::ShowAd();
    }
}

void Ad_ShowVideoAd()
{
    GUI_Manager::GUIDialogBox_Ads_Move->Move(false, 0, 0.5f);
    // `AdStarted` is not set here but by watchAdvert, once the advert is really on screen. If it
    // never appears, the timer there ends the wait.
    NexoAds::ShowRewardedAd();
    ++Soccer::analytics.ads_video_started;
}

void Ad_DontShowVideoAd()
{
    GUI_Manager::GUIDialogBox_Ads_Move->Move(false, 0, 0.5f);
    // Declining ends the wait the same way as a missing advert. `AdWatched` stays false, so
    // payMatchBonus sets the advert bonus to 0.
    Game_GlobalVar::AdUnavailable = true;
}

}
