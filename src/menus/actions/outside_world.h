#pragma once

namespace GUI_OnClick {

/// Open the game service's views.
void OnClick_AchievementOnline();
void OnClick_Leaderboard();

/// Share a screenshot, or a line about the game.
void OnClick_Share();
void OnClick_Twitter();
void OnClick_Facebook();

/// The answers to the offer of a rewarded video.
void OnClick_AdsYes();
void OnClick_AdsNo();

/// The answers to the request for a rating.
void OnClick_RateNow();
void OnClick_RateLater();
void OnClick_RateNever();

/// Host or join a two-player match, which only the practice hub allows.
void OnClick_MP_HostInit();
void OnClick_MP_JoinInit();
/// Leaves the two-player match, if there is one.
void OnClick_MP_Quit();

}
