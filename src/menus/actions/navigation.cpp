/*
 * Opens and closes the quit dialog, the side bar and the settings bar, and shows the fixtures, the
 * table and the achievements. The bars are toggles: a press goes back to the pitch if the bar is
 * shown, and otherwise clears the other screens and slides it in. The other three screens do not
 * toggle, so a further press shows them anew.
 */
#include "menus/actions/navigation.h"

#include "engine/system/host.h"
#include "engine/ui/graphics/image.h"
#include "menus/actions/click.h"
#include "menus/tutorial/button_lessons.h"
#include "screens/bars.h"
#include "screens/career/achievements_screen.h"
#include "screens/career/fixtures_screen.h"
#include "screens/career/table_screen.h"
#include "screens/dialogs.h"
#include "screens/switching.h"
#include "screens/visibility.h"
#include "services/analytics_events.h"
#include "shell/game_state.h"

namespace GUI_OnClick {

using namespace GUI_Manager;

void OnClick_Quit()
{
    // Only asks; the game is left by `OnClick_QuitYes`.
    slideIn(GUIDialogBox_Quit_Move);
}

void OnClick_QuitYes()
{
    Clicked();
    host::requestQuit();
}

void OnClick_QuitNo()
{
    Clicked();
    slideOut(GUIDialogBox_Quit_Move);
}

void OnClick_Help()
{
    Clicked();
    Tutorial_Manager::onHelpPressed();
}

void OnClick_SideMenu()
{
    Clicked();
    Game_GlobalFunc::GameState(g_GameState::SIDE);
    toggleScreen(isShown(guiBarSide), [] {
        clearScreens(false);
        slideIn(guiBarSide_Move);
    });
}

void OnClick_SettingsMenu()
{
    Clicked();
    // Happens on closing as well as on opening, as does the call to the tutorial; the analytics
    // event is sent on opening alone.
    Game_GlobalFunc::GameState(g_GameState::SETTINGS);
    Tutorial_Manager::onSettingsPressed();
    toggleScreen(isShown(guiBarSettings), [] {
        NexoAnalytics::OnSettingsOpened();
        clearScreens(false);
        slideIn(guiBarSettings_Move);
    });
}

void OnClick_Fixtures()
{
    Clicked();
    clearScreens(false);
    screen_Fixtures(0, false);
}

void OnClick_Table()
{
    Clicked();
    clearScreens(false);
    screen_Table();
}

void OnClick_Achievement()
{
    Clicked();
    clearScreens(false);
    screen_Achievement();
}

}
