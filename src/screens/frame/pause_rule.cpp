/*
 * Decides each frame whether the game is paused and whether the pitch and players are drawn,
 * purely from which screens are open and a few global flags. The screens fall into three groups:
 * all of them pause, but only the full screens hide the world. The pause rule writes
 * `guiScreen_pausePlayers` first and derives `gamePaused` from it.
 */
#include "engine/ui/graphics/image.h"
#include "screens/all_screens.h"
#include "screens/frame/steps.h"
#include "screens/switching.h"
#include "screens/visibility.h"
#include "shell/globals/global_vars.h"

namespace GUI_Manager::step {
namespace {

constexpr int debugPauseRequested = 1;

/// Those that cover the world.
bool isFullScreenShown()
{
    return isAnyShown(gui_Screen_ChooseTeam, gui_Screen_ChooseTeamEarth, gui_Screen_Squad, gui_Screen_Squad_Ratings,
                      gui_Screen_Player, gui_Screen_Transfers, gui_Screen_Club, gui_Screen_History, gui_Screen_Ads,
                      gui_Screen_Fixtures, gui_Screen_Table, gui_Screen_Achievement);
}

// These pause the game as well, but leave the pitch in view.
bool isMenuOverWorldShown()
{
    return isAnyShown(gui_Screen_Tactics, gui_Screen_Settings_Options, gui_Screen_Credits, gui_Screen_GameService,
                      gui_Screen_Match, gui_Screen_Match_EndSeason, gui_Screen_Match_StartSeason,
                      gui_Screen_Tournament_Message, guiBarSide, guiBarSettings, GUIDialogBox_Restart,
                      GUIDialogBox_Quit);
}

bool isLessonShown()
{
    return isAnyShown(gui_Screen_Tutorial_Buttons, gui_Screen_Tutorial_Tactics, gui_Screen_Tutorial_Screens,
                      gui_Screen_Tutorial_Help, gui_Screen_Tutorial_NoBkg_ScreenText);
}

}

void applyPauseRule()
{
    using namespace Game_GlobalVar;

    const bool isMenuOpen = isFullScreenShown() || isMenuOverWorldShown() || isLessonShown();
    // An open menu cancels a debug pause, so closing the menu does not fall back into it.
    if (isMenuOpen)
        gameDebugPaused = 0;
    guiScreen_pausePlayers = isMenuOpen || gameDebugPaused == debugPauseRequested;
    // `gamePaused` still holds the last frame's value here. Once neither a menu nor the debug
    // pause holds the game, any other value left in `gameDebugPaused` is reset.
    if (gamePaused && !guiScreen_pausePlayers)
        gameDebugPaused = 0;

    // Half time is kept out of `guiScreen_pausePlayers`, because the second half waits for that to clear.
    gamePaused = guiScreen_pausePlayers || gamePaused_GUIMove || gamePaused_Override;
}

void showWorldBehindScreens()
{
    if (isFullScreenShown()) {
        // These two show a lit model, so their lights are seen to even when the world was hidden already.
        if (gui_Screen_showingPlayers || gui_Screen_showingPitch || isAnyShown(gui_Screen_Player, gui_Screen_Fixtures))
            ShowPitchAndPlayers(false);
    } else if (isShown(gui_Screen_Tactics)) {
        // The tactics board needs the pitch without the players, so a missing pitch is a reason to
        // switch too.
        if (gui_Screen_showingPlayers || !gui_Screen_showingPitch)
            ShowPitchAndPlayers(false);
    } else if (!gui_Screen_showingPlayers || !gui_Screen_showingPitch) {
        ShowPitchAndPlayers(true);
    }
}

}
