/*
 * Drives the whole interface from one component. Creation puts up the cover and the fades, the
 * start finds the fonts and binds every screen's handles, and each frame runs the steps in a fixed
 * order. The steps pass no data to each other directly: they share the global handles and flags,
 * which is why their order matters.
 */
#include "screens/gui_manager.h"

#include "career/achievements.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "menus/widgets/bars.h"
#include "menus/widgets/fade.h"
#include "menus/widgets/message_bottom.h"
#include "screens/bars.h"
#include "screens/dialogs.h"
#include "screens/frame/steps.h"
#include "screens/hub/options.h"
#include "screens/hud/penalty_marks.h"
#include "screens/hud/scoreboard.h"
#include "screens/notices.h"
#include "screens/registry/binding.h"
#include "screens/save_news.h"
#include "screens/visibility.h"
#include "shell/globals/global_colors.h"
#include "shell/globals/global_vars.h"

namespace GUI_Manager {
namespace {

constexpr float fullKickPower = 1000;

void prepareFade(Ref<GUIFade_Script>& fade, std::string_view name, bool isCovering)
{
    registry::attach(fade, name);
    // The fade's image alone decides whether it covers anything at first.
    fade->object().get<ui::Image>()->setEnabled(isCovering);
}

void setStartStates()
{
    Cash_text->text = "0";
    gui_Message_Top_MatchBonusCash_Text->text = "0";
    // Keeps the colours that the vignettes have in the scene, as a base for later changes.
    guiVignette_alpha_init = guiVignette->color;
    guiVignette_Morale_alpha_init = guiVignette_Morale_Player->color;
    GUIBar_Power_Kick->maxValue = fullKickPower;
    GUI_Indicator_Ads->setEnabled(false);
    hide(gui_Message_Bottom_ParticleSystem, Button_Continue_Screen, gui_Screen_Settings_Options, gui_Symbol_Replay,
         PenaltiesCounter);
}

}

void Controller::onCreate()
{
    // Attached here and not in `start`, so that the scene is covered before the other handles are
    // looked up.
    registry::attach(gui_Screen_HideAll, "Screen_HideAll");
    gui_Screen_HideAll->color = Game_GlobalVar::ColorDefault;
    gui_Screen_HideAll->setEnabled(true);

    prepareFade(gui_Screen_Fade, "Screen_Fade", true);
    prepareFade(gui_Screen_Inner_Fade, "Screen_Inner_Fade", false);
    prepareFade(gui_Screen_Ads_Fade, "Screen_Ads_Fade", false);
}

void Controller::start()
{
    guiScript = this;
    step::loadFonts();
    registry::bindFrame();
    registry::bindSquadScreens();
    registry::bindCareerScreens();
    // Dereferences handles that the binding calls above fill in.
    setStartStates();
    // Copies the layer of a tactics handle, so it too has to follow the binding.
    step::makeTacticsLines();
}

void Controller::update()
{
    step::applyPauseRule();
    step::showWorldBehindScreens();
    step::announceFontChanges();
    step::updateBars();

    // The pause rule and the world's visibility have already been settled, so a card opened here
    // affects them in the next frame.
    step::openTappedRow();
    step::carryOutSwaps();
    step::updateTacticsBoard();
    step::countUpFinances();

    step::enableBarButtons();
    step::showSharingInDebugMode();
    GUIMessage_Bottom_Script::Update();
    // Runs after the swaps, so a save in this frame includes them.
    step::saveChangedSquad();
    highlightButtons();
    Achievement_Manager::showAchievementsInQueue();
    showSaveNews();
    updatePowerBar_Kick();
    setActive(Debug_Canvas, Game_GlobalVar::debug && Game_GlobalVar::debugInfo);
}

}
