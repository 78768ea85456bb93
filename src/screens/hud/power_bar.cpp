/*
 * Passes the power of the current swipe to the bar and attaches the bar to the user's ball
 * carrier.
 */
#include "ai/player.h"
#include "match/gestures/game_controls.h"
#include "match/match.h"
#include "menus/tutorial/tutorial.h"
#include "menus/widgets/bars.h"
#include "screens/hud/scoreboard.h"
#include "shell/globals/global_vars.h"
#include "squad/team.h"

namespace GUI_Manager {

void updatePowerBar_Kick()
{
    if (Soccer::matchCurrent) {
        const Ref<Player>& carrier = Soccer::matchCurrent->playerInPossession;
        // While the tutorial lets the controls be tried during a pause, the pause does not count,
        // or the power would be wiped.
        const bool isHeld = Game_GlobalVar::gamePaused && !Tutorial_Manager::tutorial_testControlsWhilstPaused;
        if (!isHeld && carrier && carrier->team == Soccer::teamPlayer)
            GUIBar_Power_Kick->gameObjectAttach = carrier->object();
        else
            Game_Controls::ballKickPower = 0;
    }
    // Read last, so that a power dropped above shows as zero in the same call.
    GUIBar_Power_Kick->currentValue = Game_Controls::ballKickPower;
}

}
