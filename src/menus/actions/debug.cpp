/*
 * Carries out the debug menu's switches, and acts on the codes that can be typed into a name
 * field. Some handlers flip a flag in `Game_GlobalVar`; others step a counter of their own through
 * a cycle and apply the setting of the step they reach. The counters are kept in memory alone and
 * start at 0, so a new run of the game begins each cycle afresh. What is switched is mostly told
 * twice, in the log and as a message at the bottom of the screen.
 */
#include "menus/actions/debug.h"

#include "ai/player.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphics/image.h"
#include "match/match.h"
#include "menus/actions/click.h"
#include "menus/actions/navigation.h"
#include "menus/widgets/button.h"
#include "menus/widgets/message_bottom.h"
#include "presentation/camera/camera_effects.h"
#include "presentation/scenery/scenery.h"
#include "screens/bars.h"
#include "screens/hud/scoreboard.h"
#include "screens/switching.h"
#include "screens/visibility.h"
#include "shell/debug_log.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "shell/globals/identity.h"
#include "shell/helpers/scene_objects.h"
#include "shell/save/export.h"
#include "shell/save/save_settings.h"
#include "squad/team.h"

namespace GUI_OnClick {
namespace {

using namespace GUI_Manager;

constexpr int qualityLevels = 6;
constexpr float creatorLineSeconds = 10;

int Debug_Draw_Toggle = 0;
int Debug_Quality_Toggle = 0;
int Debug_Info_Toggle = 0;
int Debug_CameraEffect = 0;

// Steps first and returns the new value: from 0 with 4 steps, the presses give 1, 2, 3 and then 0.
// The first press thus already changes something, and step 0 is the way back to the start.
int advance(int& counter, int steps)
{
    return counter = (counter + 1) % steps;
}

// The log and the screen get the same words; the handler's name goes to the log alone.
void announce(std::string_view logPrefix, std::string_view words)
{
    Debug_Log::Out(3, "GUI_OnClick.{}{}", logPrefix, words);
    GUIMessage_Bottom_Script::addMessage(fmt::format("DEBUG: {}", words));
}

void announceSwitch(std::string_view handler, std::string_view variable, bool value)
{
    announce(fmt::format("{}:  ", handler), fmt::format("Game_GlobalVar.{} = {}", variable, value ? "True" : "False"));
}

void announceDrawStep(std::string_view words)
{
    announce("OnClick_Debug_Draw: ", words);
}

void setShadowsAndStadium(bool shown)
{
    for (const auto& light : {Soccer::Sun, Soccer::Moon})
        light->shadows = shown ? gfx::Light::Shadows::Hard : gfx::Light::Shadows::None;
    Soccer::debugAffectShadows = shown;
    Game_GlobalFunc::showStadium(shown);
    Soccer::Soccer_Grass_Sprite->setEnabled(shown);
    Soccer::Soccer_Lines_Sprite->setEnabled(shown);
}

void showFootballers(bool shown)
{
    for (const TeamPtr& team : {Soccer::teamPlayer, Soccer::teamOpponent}) {
        if (!team)
            continue;
        // Hiding takes every footballer, but showing brings back only those on the pitch, so that
        // the others do not appear with them.
        for (const Ref<Player>& player : team->match_Var.players) {
            if (player && (!shown || player->match_Var.onPitch))
                player->showPlayer(shown);
        }
    }
}

void drawAll()
{
    // The steps of the cycle add up: by the third, the shadows, the stadium and the footballers
    // are all gone. This one therefore has to undo all of them, not just the last.
    Soccer::debugPlayerShadows = true;
    setShadowsAndStadium(true);
    showFootballers(true);
    guiVignette->setEnabled(true);
    for (const auto& goal : {Soccer::Goal_01, Soccer::Goal_02})
        Game_GlobalFunc::setChildRenderers(goal, true, "Net");
    barsSetActive(true);
}

void showVignetteAndSharing(bool shown)
{
    guiVignette->setEnabled(shown);
    for (const auto& button : {gui_Button_Share, gui_Button_Twitter, gui_Button_Facebook})
        setActive(button, shown);
}

}

// To be asked before the text is used as a name, so that a code does not become one. The text must
// equal the code exactly; anything else returns false and is the caller's to use.
bool actOnCode(std::string_view typed)
{
    if (typed == Game_GlobalVar::debugCode()) {
        OnClick_Debug();
        return true;
    }
    if (typed == Game_GlobalVar::creatorCode()) {
        constexpr const char* line = "Zorvane: made with love for the beautiful game.";
        Debug_Log::Out(line, 3);
        GUIMessage_Bottom_Script::addMessage(line, creatorLineSeconds);
        return true;
    }
    return false;
}

void OnClick_Debug()
{
    Clicked();
    Game_GlobalVar::debug = !Game_GlobalVar::debug;
    // `debug_used` is set and saved the first time the mode goes on. Later switches find it true
    // already and write nothing, and switching off does not clear it.
    if (Game_GlobalVar::debug && !std::exchange(Soccer::saveSettings.debug_used, true))
        Soccer::saveSettings.Save();
    announceSwitch("OnClick_Debug", "debug", Game_GlobalVar::debug);
}

void Test()
{
    Clicked();
    Debug_Log::Out("GUI_OnClick.Test: Button was pressed", 3);
}

void OnClick_Debug_Draw()
{
    Clicked();
    switch (advance(Debug_Draw_Toggle, 4)) {
    case 1:
        announceDrawStep("removing real-time shadows from Players");
        Soccer::debugPlayerShadows = false;
        break;
    case 2:
        announceDrawStep("Sun and Moon Lights no longer cause shadows, removing floor and stadium");
        setShadowsAndStadium(false);
        break;
    case 3:
        announceDrawStep("stop drawing players");
        showFootballers(false);
        break;
    default: announceDrawStep("draw all"); drawAll();
    }
}

void OnClick_Debug_Quality()
{
    Clicked();
    // The counter does not look at the level in force: the first press sets level 1 whatever it
    // was, then come 2 to 5, and the sixth press sets 0.
    gfx::setQualityLevel(advance(Debug_Quality_Toggle, qualityLevels));
}

void OnClick_Debug_Players()
{
    Clicked();
    const int step = advance(Debug_Info_Toggle, 4);
    // The two flags count like the bits of the step: 1 shows the read-outs alone, 2 the labels
    // alone, 3 both and 0 neither.
    Game_GlobalVar::debugInfo = step == 1 || step == 3;
    Game_GlobalVar::playerDebug = step >= 2;
}

void OnClick_Debug_CameraEffects()
{
    Clicked();
    if (advance(Debug_CameraEffect, 2) == 1 && Soccer::effectVignette)
        Soccer::effectVignette->setEnabled(!Soccer::effectVignette->isEnabled());
}

void OnClick_Debug_Messages()
{
    Clicked();
    Game_GlobalVar::debugMessages = !Game_GlobalVar::debugMessages;
    announceSwitch("OnClick_Debug_Messages", "debugMessages", Game_GlobalVar::debugMessages);
    clearScreens(true);
}

void OnClick_Debug_EndMatch()
{
    Clicked();
    if (!Soccer::isInMatch())
        return;

    Soccer::matchCurrent->simulated = true;
    // At half time the second half would have lifted this pause.
    Game_GlobalVar::gamePaused_Override = false;
    Soccer::post(Football::Game_State::MATCH_OVER_INIT);
    // This is a toggle: it closes the settings bar because the bar is open while its button is
    // pressed.
    OnClick_SettingsMenu();
}

void OnClick_Debug_ExportSaveGame()
{
    Clicked();
    Game_GlobalFunc::ExportSaveGameToAndroidDownloadFolder();
}

void OnClick_Debug_ImportSaveGame()
{
    Clicked();
    Game_GlobalFunc::ImportSaveGameFromAndroidDownloadFolder();
}

void OnClick_Debug_Vignette()
{
    // True means a clean screen, so the vignette is on when this is false. The flag is flipped
    // first, as `Vignette` reads it to bring the screen into line.
    Game_GlobalVar::DebugVignette = !Game_GlobalVar::DebugVignette;
    Vignette(true);
}

void Vignette(bool viaDebug)
{
    if (!guiVignette)
        return;

    // Acts only where flag and vignette disagree. A clean screen with the vignette on loses it
    // whoever calls; a vignette missing from a normal screen comes back only for a caller from the
    // debug menu.
    if (viaDebug && !Game_GlobalVar::DebugVignette && !guiVignette->isEnabled())
        showVignetteAndSharing(true);
    else if (Game_GlobalVar::DebugVignette && guiVignette->isEnabled())
        showVignetteAndSharing(false);
}

}
