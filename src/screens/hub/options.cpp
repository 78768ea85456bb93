/*
 * Opens the options and the credits. Each sets the game state first and then shows its parts, and
 * the credits text is built anew at every opening.
 */
#include "screens/hub/options.h"

#include "engine/system/assets.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "screens/switching.h"
#include "screens/visibility.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "shell/helpers/formatting.h"
#include "shell/save/save_data.h"

namespace GUI_Manager {
namespace {

/// The text rolls up by itself, so it begins some way down.
constexpr const char* leadIn = "\n\n\n\n\n";

std::string cashLog()
{
    // The tabs in the heading separate the same columns as in the log entries.
    return "Add amount \t Total \t Reason \n" + Game_GlobalFunc::ListOfStrings_ToString(Soccer::saveData.scoreLog);
}

std::string credits()
{
    return "ver: " + Game_GlobalVar::buildDateAndNumber[2] + "\n" + assets::read("credits.txt");
}

}

void screen_Settings_Options()
{
    Game_GlobalFunc::GameState(g_GameState::OPTIONS);
    show(gui_Screen_Settings_Options, gui_Screen_Settings_Options_scrollBar);
}

void screen_Credits()
{
    Game_GlobalFunc::GameState(g_GameState::CREDITS);
    show(gui_Screen_Credits);
    // The debug mode shows the cash log instead of the credits; the lead-in of empty lines goes
    // before either.
    gui_Screen_Credits_Text->text = leadIn + (Game_GlobalVar::debug ? cashLog() : credits());
    useMenuCamera();
}

}
