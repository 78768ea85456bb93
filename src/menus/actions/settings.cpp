/*
 * These handlers serve the settings bar: switches, lessons, the career restart, the credits and
 * the export of names. A switch goes through flip, which changes the button and its setting
 * together, and its handler then saves. Restarting takes two steps, as OnClick_Restart only slides
 * the question in and OnClick_RestartYes does the work.
 */
#include "menus/actions/settings.h"

#include "menus/actions/click.h"
#include "menus/actions/navigation.h"
#include "menus/widgets/button.h"
#include "screens/color_scheme.h"
#include "screens/dialogs.h"
#include "screens/hub/options.h"
#include "screens/switching.h"
#include "shell/save/club_names.h"
#include "shell/save/save_settings.h"
#include "shell/startup/bootstrap.h"

namespace GUI_OnClick {
namespace {

using namespace GUI_Manager;

// The button decides, not the stored value: a button at OFF gives true and turns ON, whatever the
// setting held before. In a state other than ON or OFF, such as DISABLED, both are left alone.
void flip(GUIButton_Script& button, bool& setting)
{
    if (button.state != g_ButtonState::ON && button.state != g_ButtonState::OFF)
        return;

    setting = button.state == g_ButtonState::OFF;
    button.state = setting ? g_ButtonState::ON : g_ButtonState::OFF;
}

}

void OnClick_Settings_Options()
{
    Clicked();
    clearScreens(false);
    screen_Settings_Options();
}

void OnClick_Music(GUIButton_Script& button)
{
    flip(button, Soccer::saveSettings.setting_Music);
    Soccer::saveSettings.Save();
}

void OnClick_SFX(GUIButton_Script& button)
{
    flip(button, Soccer::saveSettings.setting_SoundFX);
    Soccer::saveSettings.Save();
}

void OnClick_AltPlayerColors(GUIButton_Script& button)
{
    flip(button, Soccer::saveSettings.setting_AltPlayerColors);
    // Follows the flip, so whatever it reads from the settings is already the new choice.
    setGoalColor();
    Soccer::saveSettings.Save();
}

void OnClick_ResetTutorials()
{
    Clicked();
    // This only raises a request and resets no lesson itself. The next call toggles the settings
    // bar, which closes it if it is open.
    Soccer::saveSettings.reset_tutorial = true;
    OnClick_SettingsMenu();
}

void OnClick_Restart()
{
    Clicked();
    slideIn(GUIDialogBox_Restart_Move);
}

void OnClick_RestartYes()
{
    // Ignores a repeated tap while the question slides out, which would otherwise restart the
    // career twice.
    if (isLeaving(GUIDialogBox_Restart_Move))
        return;

    Clicked();
    slideOut(GUIDialogBox_Restart_Move);
    Soccer::Restart("GUI_OnClick.OnClick_RestartYes: Player Initiated - RESTARTING", false);
}

void OnClick_RestartNo()
{
    Clicked();
    slideOut(GUIDialogBox_Restart_Move);
}

void OnClick_Credits()
{
    Clicked();
    clearScreens(false);
    screen_Credits();
}

void OnClick_CreditsEnd()
{
    Clicked();
    clearScreens(true);
}

void OnClick_ExportTeamNames()
{
    Clicked();
    clearScreens(true);
    Save_EditClubName::export_AllClubName();
}

}
