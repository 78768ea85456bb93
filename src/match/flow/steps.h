#pragma once

// The handlers of the game's states. One that ends in `Init` runs once; the others run in every frame of their state.
namespace Soccer {

/// Runs the handler of `State`.
void RunState();

// A new career.
void ChooseCountry();
void ChooseLeague();
void ChooseTeam();
void ChooseQuickStart_ZN();
void ChooseContinent_ZN();
void ChooseTeam_ZN();

// The practice hub.
/// Makes a new practice and stands both sides on their kick-off positions.
void PracticeInit();
/// Puts practice back on its kick-off positions after a goal or a ball out of play, with its banner, or starts the
/// practice type just chosen. A menu that the player has opened meanwhile stays open instead, and then no banner comes.
void RestartPractice();
/// Practice is set up in the frame after the one that asked for it when play starts again after a goal, once the
/// cheering is over, or after a ball out of play, and when a tap kept over such a restart chooses a practice type, for
/// it acts before the next frame's taps. A menu that the player has opened meanwhile, the match screen above all, stays
/// open, and so do the bars and the camera that it chose; so does one that a tap opens in the frame in between. A
/// practice type chosen by a tap that acts at once is set up in the frame of that tap, and closes the menus. True in
/// the frame of that set-up.
bool isRestartBehindMenu();
/// Sets up what is special to the practice type, and binds the user's members to their footballers.
void PracticeTypeInit();
void OnPracticeInProgress();

// A match day.
/// Builds the match of `nextFixture`; false in a week without one.
bool MatchInit();
/// Starts the goal's replay once the scorer has been named.
void WaitKickOff();
void PrepareForKickOff();
void OnInProgress();
void MatchOverInit();
void ShowRatings();
void ShowResults();

// The host's side of a network friendly.
/// Waits for the guest's team, then builds the match, the proxies and the ball.
void MP_MatchSpawn();
/// Waits until the guest has sent its eleven.
void MP_MatchGetData();
void MP_MatchInit();

}
