#pragma once

/// The career's step from one week to the next.
namespace Soccer {

/// Whether the weekly update ends with a tip; an achievement takes the tip's place.
inline bool showTip = false;
/// Whether the screen is covered for the advert.
inline bool hideScreenOnAd = false;

/// `MATCH_OVER`: once the full-time banner has gone, plays out the week, moves the date on, saves and backs up, and
/// posts `SHOW_RATINGS` or `SHOW_RESULTS`. A friendly leaves the calendar and the table alone.
void MatchOver();
/// `SHOW_ADS`: once the advert is over, pays the match bonus and posts `PRACTICE_INIT` or the end of the stage.
void ShowAds();

}
