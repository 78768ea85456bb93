#pragma once

/// The league career's change from one season to the next.
namespace Soccer {

/// The match button has found no fixture left.
inline bool endSeason = false;
/// The amounts on the end-of-season and the start-of-season screen.
inline int moneyPrize = 0;
inline int moneyTV = 0;

/// `END_SEASON_INIT`: writes the history, moves the clubs and draws the new season. The dispatch then posts
/// `END_SEASON`, unless the career was restarted because no league holds the user's club.
void EndSeasonInit();
/// `END_SEASON`: posts `START_SEASON_INIT` once no achievement is on screen.
void EndSeason();
/// `START_SEASON_INIT`: opens the new season's screen and ages and renews the squad. The dispatch posts
/// `START_SEASON`.
void StartSeasonInit();
/// `START_SEASON`: keeps that screen up until its button is pressed.
void StartSeason();

}
