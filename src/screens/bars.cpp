/*
 * Shows, hides and slides away the bars and side panels, and marks the bar buttons that belong to
 * the open screen. The marks are worked out afresh from what is visible, so `highlightButtons` has
 * to run again after a screen opens or closes.
 */
#include "screens/bars.h"

#include "engine/ui/graphics/image.h"
#include "menus/widgets/button.h"
#include "menus/widgets/move.h"
#include "screens/all_screens.h"
#include "screens/hud/scoreboard.h"
#include "screens/visibility.h"

namespace GUI_Manager {
namespace {

void highlight(GUIButton_Script& button, bool isOpen)
{
    using enum g_ButtonState;
    if (button.state != DISABLED && button.state != HIDDEN && button.state != FLASHING)
        button.state = isOpen ? HIGHLIGHTED : DEFAULT;
}

// The player card can be opened from several lists; the previous screen tells which button it
// counts for.
bool isCardShownFrom(g_GameState list)
{
    return prevScreen == list && isShown(gui_Screen_Player);
}

}

// Hides the panels at once, where `sideBars_Off` lets them slide away.
void bars_Off()
{
    barsSetActive(false);
    hide(gui_Screen_Practice_Type, gui_Screen_Practice_Debug, guiBarSide, guiBarSettings, guiBarScoreboard, guiBarTime);
}

void barsSetActive(bool active)
{
    setActive(guiBarTop, active);
    setActive(guiBarCash, active);
    setActive(guiBarBottom, active);
}

void sideBars_Off()
{
    for (const auto& bar :
         {guiBarSide_Move, guiBarSettings_Move, gui_Screen_Practice_Type_Move, gui_Screen_Practice_Debug_Move}) {
        // Hidden panels, and those not at the centre, get no further move.
        if (isShown(bar) && bar->currentSide == g_ScreenSide::CENTER)
            bar->Move(false);
    }
}

void highlightButtons()
{
    highlight(*gui_Button_BarBottom_Match, isShown(gui_Screen_Match));
    highlight(*gui_Button_BarBottom_Tactics, isShown(gui_Screen_Tactics));
    highlight(*gui_Button_BarBottom_Squad, isAnyShown(gui_Screen_Squad, gui_Screen_Squad_Ratings) ||
                                               isCardShownFrom(g_GameState::SQUAD) ||
                                               isCardShownFrom(g_GameState::RATINGS));
    highlight(*gui_Button_BarBottom_Club, isShown(gui_Screen_Club));
    highlight(*gui_Button_BarBottom_Transfers, isShown(gui_Screen_Transfers) || isCardShownFrom(g_GameState::TRANSFER));
    highlight(*gui_Button_BarTop_Side, isShown(guiBarSide));
    highlight(*gui_Button_BarTop_Settings, isShown(guiBarSettings));
}

}
