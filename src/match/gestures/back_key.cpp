/*
 * Decides what one press of the back key undoes, from the most passing thing to the most lasting.
 * A tutorial swallows the press, then a kept tap is dropped, and only then do the card, the team
 * choice, the quit question and the open screens get their turn. One press does one of these.
 */
#include "match/gestures/back_key.h"

#include "engine/ui/graphics/image.h"
#include "menus/actions/career_choice.h"
#include "menus/actions/click.h"
#include "menus/actions/management.h"
#include "menus/actions/navigation.h"
#include "menus/tutorial/tutorial.h"
#include "screens/bars.h"
#include "screens/gui_manager.h"
#include "screens/squad/player_card.h"
#include "screens/switching.h"
#include "screens/visibility.h"
#include "shell/globals/global_vars.h"

namespace Soccer {
namespace {

void returnToList(g_GameState list)
{
    GUI_Manager::show(GUI_Manager::guiBarTop);
    if (list == g_GameState::TRANSFER)
        GUI_OnClick::OnClick_Transfers();
    else
        GUI_OnClick::OnClick_Squad();
}

void stepBackInTeamChoice()
{
    if (Game_GlobalVar::gameZenithMode)
        GUI_OnClick::OnClick_ChooseTeamBack_ZN();
    else
        GUI_OnClick::OnClick_ChooseTeamBack();
}

}

void BackButton()
{
    if (Tutorial_Manager::isAnyTutorialShowing())
        return;

    // Back first undoes a tap still waiting for practice to start again, and nothing more: the player is left where
    // the tap found them.
    if (GUI_OnClick::dropKeptTap())
        return;
    // Cleared even when no card is open, so that a list remembered from earlier cannot be returned
    // to by a later press.
    const g_GameState cardsList = std::exchange(GUI_Manager::prevScreen, g_GameState::NONE);
    // Comes before the tests of the game's state, so an open card closes to its list instead of
    // asking to quit.
    if (cardsList != g_GameState::NONE && GUI_Manager::isShown(GUI_Manager::gui_Screen_Player))
        returnToList(cardsList);
    else if (Game_GlobalVar::currentGameState == g_GameState::LEVEL_SELECT)
        stepBackInTeamChoice();
    else if (Game_GlobalVar::currentGameState == g_GameState::GAME)
        GUI_OnClick::OnClick_Quit();
    else
        GUI_Manager::clearScreens(true);
}

}
