#pragma once

namespace GUI_OnClick {

/// Asks whether to quit, and the two answers.
void OnClick_Quit();
void OnClick_QuitYes();
void OnClick_QuitNo();

/// Starts again the lesson that fits what is shown.
void OnClick_Help();

/// Each opens its bar, or closes it when it is open.
void OnClick_SideMenu();
void OnClick_SettingsMenu();

/// The lists of the side menu.
void OnClick_Fixtures();
void OnClick_Table();
void OnClick_Achievement();

}
