/*
 * These handlers answer taps that lead out of the career: the game service's views, sharing, the
 * offer of a video, the rating request and two-player matches. Most of them click, clear or slide
 * away what is on screen, and then hand over to the service concerned. The handlers for two-player
 * matches instead check the current state and post a new one through Soccer::post. What is
 * remembered about ratings goes into the saved settings.
 */
#include "menus/actions/outside_world.h"

#include "career/economy.h"
#include "menus/actions/click.h"
#include "network/session.h"
#include "screens/bars.h"
#include "screens/dialogs.h"
#include "screens/notices.h"
#include "screens/switching.h"
#include "services/game_service.h"
#include "services/rate_app.h"
#include "services/sharing.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "shell/save/save_data.h"
#include "shell/save/save_settings.h"

namespace GUI_OnClick {
namespace {

using namespace GUI_Manager;
using Football::Game_State;
using MP_Manager::isHostingOrJoining;

// The checks sit inside the callback, so they judge the state at the moment actOverRestart runs
// it. A refusal returns before the bars or the state are touched.
void startNetworkGame(Game_State role)
{
    Clicked();
    actOverRestart([role] {
        if (Soccer::State != Game_State::PRACTICE || isHostingOrJoining()) {
            message_Warning("S_MP_OnlyFromPractice");
            return;
        }
        sideBars_Off();
        Soccer::post(role);
    });
}

}

void OnClick_AchievementOnline()
{
    Clicked();
    clearScreens(false);
    NexoSocial::AchievementShow();
}

void OnClick_Leaderboard()
{
    Clicked();
    clearScreens(false);
    NexoSocial::LeaderboardShow();
}

void OnClick_Share()
{
    Clicked();
    Social_Manager::shareAndroidImage();
}

void OnClick_Twitter()
{
    Clicked();
    Social_Manager::ShareToTwitter();
}

void OnClick_Facebook()
{
    Clicked();
    Social_Manager::ShareToFacebook();
}

void OnClick_AdsYes()
{
    // A tap while the dialog is already sliding out is dropped, so it cannot ask for the video a
    // second time.
    if (isLeaving(GUIDialogBox_Ads_Move))
        return;

    Clicked();
    Game_GlobalFunc::Ad_ShowVideoAd();
}

void OnClick_AdsNo()
{
    if (isLeaving(GUIDialogBox_Ads_Move))
        return;

    Clicked();
    Game_GlobalFunc::Ad_DontShowVideoAd();
}

void OnClick_RateNow()
{
    slideOut(RateApp_DialogBox_Move);
    Rate_App::Open();
    // Ties the answer to the running build. OnClick_RateLater stores nothing, so that answer
    // leaves both rating settings as they were.
    Soccer::saveSettings.rate_buildNumber = Soccer::saveData.buildNumber;
    Soccer::saveSettings.Save();
}

void OnClick_RateLater()
{
    slideOut(RateApp_DialogBox_Move);
}

void OnClick_RateNever()
{
    slideOut(RateApp_DialogBox_Move);
    Soccer::saveSettings.rate_Never = true;
    Soccer::saveSettings.Save();
}

void OnClick_MP_HostInit()
{
    startNetworkGame(Game_State::MP_HOST_INIT);
}

void OnClick_MP_JoinInit()
{
    startNetworkGame(Game_State::MP_JOIN_INIT);
}

void OnClick_MP_Quit()
{
    Clicked();
    if (!isHostingOrJoining()) {
        message_Warning("S_MP_NothingToLeave");
        return;
    }
    sideBars_Off();
    // Cleared before the quit is posted, so that the override is already off when the new state is
    // handled.
    Game_GlobalVar::gamePaused_Override = false;
    Soccer::post(Game_State::MP_QUIT);
}

}
