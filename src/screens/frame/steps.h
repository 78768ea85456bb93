#pragma once

/// The steps of the screen manager's start and of its frame, each in the file of its topic.
namespace GUI_Manager::step {

/// Looks up the fonts of `Game_GlobalVar`.
void loadFonts();
/// Raises `FontChanged` for each distance-field font that is no longer what it was.
void announceFontChanges();

/// Pauses the game while a menu is open, or a panel or a banner holds it.
void applyPauseRule();
/// Hides the world behind a full screen, and brings it back afterwards.
void showWorldBehindScreens();

/// Shows the bars, the corner buttons, the scoreboard and the match bonus that the game state calls for.
void updateBars();
/// Disables the bottom bar's buttons that the game state does not allow.
void enableBarButtons();
void showSharingInDebugMode();

/// Opens the card of a row that was tapped.
void openTappedRow();
/// Carries out a swap whose second row has been chosen, and forgets an abandoned one.
void carryOutSwaps();
/// Saves a squad whose order the squad screen has changed.
void saveChangedSquad();

/// Makes the dashed lines of the attacking runs.
void makeTacticsLines();
/// Takes a dragged run, and draws all runs.
void updateTacticsBoard();

/// Advances the figures of the club screen.
void countUpFinances();

}
