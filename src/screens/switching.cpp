/*
 * Changes screens by switching off everything that might be open, after which the new screen shows
 * its own parts. `clearScreens` is the full sweep: it may reset the game state, runs the fade,
 * hides screens and side bars, and gives the camera back. The other functions set what lies behind
 * the screens, namely the camera, the pitch with its players and the lights, and they depend on
 * which screens are shown at the time of the call.
 */
#include "screens/switching.h"

#include "engine/core/random.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "match/line_up.h"
#include "menus/widgets/bars.h"
#include "menus/widgets/button.h"
#include "menus/widgets/effects.h"
#include "menus/widgets/fade.h"
#include "presentation/camera/camera_modes.h"
#include "presentation/camera/cameras.h"
#include "presentation/scenery/day_night_cycle.h"
#include "presentation/scenery/scenery.h"
#include "presentation/screen_render_texture.h"
#include "presentation/settings/draw_quality.h"
#include "screens/all_screens.h"
#include "screens/hud/banners.h"
#include "screens/hud/rating_popups.h"
#include "screens/hud/scoreboard.h"
#include "screens/notices.h"
#include "screens/visibility.h"
#include "shell/game_state.h"

namespace GUI_Manager {
namespace {

// In `Soccer::Camera_Override` this marks that no override is in force. It has to be negative,
// since 0 is a camera that screens ask for.
constexpr int usersCamera = -1;
constexpr int firstWideCamera = 7;
constexpr int lastWideCamera = 11;

void lessonsOff()
{
    hide(gui_Screen_Tutorial_Buttons, gui_Screen_Tutorial_Screens, gui_Screen_Tutorial_Help,
         gui_Screen_Tutorial_Tactics, gui_Screen_Tutorial_Squad, gui_Screen_Tutorial_ScreenText,
         gui_Screen_Tutorial_Stars, gui_Screen_Tutorial_NoBkg_ScreenText, GUIBar_Power_SwipeKickTutorial,
         Button_Continue_Tutorial);
}

void careerScreensOff()
{
    hide(gui_Screen_ChooseTeam, gui_Screen_ChooseTeam_scrollBar, gui_Screen_ChooseTeamEarth);
    hide(gui_Screen_Fixtures, gui_Screen_Fixtures_scrollBar, gui_Screen_Table, gui_Screen_Table_scrollBar);
    hide(gui_Screen_Match, gui_Screen_Match_EndSeason, gui_Screen_Match_StartSeason, gui_Screen_Tournament_Message);
    hide(gui_Screen_Club, gui_Screen_History, gui_Screen_History_scrollBar);
    hide(gui_Screen_Achievement, gui_Screen_Achievement_scrollBar);
}

void squadScreensOff()
{
    hide(gui_Screen_Player, gui_Screen_Player_Special);
    hide(gui_Screen_Squad, gui_Screen_Squad_scrollBar, gui_Screen_Squad_Ratings, gui_Screen_Squad_Ratings_scrollBar);
    hide(gui_Screen_Transfers, gui_Screen_Transfers_scrollBar, GUIDialogBox_Transfers);
    hide(gui_Screen_Tactics, gui_Screen_Tactics_Positions, gui_Screen_Tactics_Choose, gui_Bar_Formation);
    // `screen_Tactics` switches this renderer on by its enabled flag, so it is switched off the
    // same way. It may be unset, hence the test.
    if (gui_Screen_Tactics_Background)
        gui_Screen_Tactics_Background->setEnabled(false);
}

void messagesOff()
{
    hide(Message_Scorer, Message_Score, gui_Message_Top, gui_Message_Bottom);
    hide(Emoji_Happy, Emoji_Sad, Emoji_Shades, Emoji_Sunglasses, Emoji_Cheeky);
    hide(Message_Wait, Message_Warning, Message_MP_WifiOnly, Message_MP_Wait, Message_MP_Join);
}

void dialogsOff()
{
    hide(GUIDialogBox_Quit, GUIDialogBox_Restart, gui_Screen_Ads, GUIDialogBox_Ads, RateApp_DialogBox);
    hide(Button_Continue, Button_Continue_High, Button_Continue_Restart);
}

}

// Screens that set their own state before clearing pass false, because true would overwrite it
// with `GAME`.
void clearScreens(bool changeState)
{
    if (changeState)
        Game_GlobalFunc::GameState(g_GameState::GAME);
    if (gui_Screen_Inner_Fade)
        gui_Screen_Inner_Fade->FadeOutIn();
    screens_Off();
    sideBars_Off();
    // This undoes any override, so a screen that wants its own view must ask for it after
    // clearing.
    cameraOverride(false);
}

void screens_Off()
{
    hide(gui_Background, gui_Screen_Practice_Choose, gui_Button_Help, gui_Button_Quit);
    hide(gui_Screen_Settings_Options, gui_Screen_Settings_Options_scrollBar, gui_Screen_Credits,
         gui_Screen_GameService);
    lessonsOff();
    careerScreensOff();
    squadScreensOff();
    messagesOff();
    dialogsOff();
    // Comes after the hiding, just as `screen_Player` makes the same call after showing its card,
    // so the check follows the change in what is visible.
    Screen_RenderTexture::CheckRenderTexture();
}

void cameraOverride(bool overrideCam, int newCamera, int newCamera_random_low, int newCamera_random_high)
{
    if (overrideCam) {
        // One bound above 0 is enough to choose at random, and `newCamera` is then ignored. With
        // both at 0 it is used as given.
        const bool isRandom = newCamera_random_low > 0 || newCamera_random_high > 0;
        // One is added to the upper bound so that the last camera can be drawn too: 7 and 11 are
        // passed as 7 and 12.
        Soccer::Camera_Override = isRandom ? rng::whole(newCamera_random_low, newCamera_random_high + 1) : newCamera;
        GUI_OnSlider::SetCamera("GUI_Manager.cameraOverride: override camera", true);
    } else if (Soccer::Camera_Override != usersCamera) {
        Soccer::Camera_Override = usersCamera;
        GUI_OnSlider::SetCamera("GUI_Manager.cameraOverride: restore camera", true);
    }
}

void useMenuCamera()
{
    // The 0 has no effect here, as both bounds are above 0: each call draws one of cameras 7 to 11
    // afresh.
    cameraOverride(true, 0, firstWideCamera, lastWideCamera);
}

void ShowPitchAndPlayers(bool active)
{
    gui_Screen_showingPlayers = active;
    // These screens show models of their own that need light even while the pitch is off. Their
    // visibility is read now, so the screen must already be shown or hidden when this is called.
    const bool isModelShown = isAnyShown(gui_Screen_ChooseTeamEarth, gui_Screen_Fixtures, gui_Screen_Table,
                                         gui_Screen_Tactics, gui_Screen_Player);
    Lights(active || isModelShown);
    Soccer::ShowOnPitchPlayers(active);
    if (!active) {
        Game_GlobalFunc::showStadium(false);
        hide(Soccer::surroundings_01, Soccer::surroundings_02, Soccer::moving, Soccer::terrain, Soccer::Water_LowPoly,
             Soccer::Water_LowPoly_Static);
    }

    // The tactics board keeps `Soccer_Objects` on by itself. With `active` false and the board
    // open, the players and scenery go, while the lights and these objects stay.
    gui_Screen_showingPitch = active || isShown(gui_Screen_Tactics);
    setActive(Soccer::Soccer_Objects, gui_Screen_showingPitch);
    // The draw quality knows which scenery to bring back.
    if (active)
        GUI_OnSlider::SetDrawQuality();
}

void Lights(bool active)
{
    // For these two lights only the shadows change, and only if `debugAffectShadows` is set; the
    // sun and moon of the day and night cycle are switched as whole objects below.
    for (const auto& light : {Soccer::Sun, Soccer::Moon}) {
        if (light && Soccer::debugAffectShadows)
            light->shadows = active ? gfx::Light::Shadows::Hard : gfx::Light::Shadows::None;
    }
    if (Soccer::dayNightCycle) {
        setActive(Soccer::dayNightCycle->sun, active);
        setActive(Soccer::dayNightCycle->moon, active);
    }
}

void barSetActive(Object& bar, bool active, bool components_active, std::string_view ignore01)
{
    for (Component* component : bar.componentsBelow()) {
        // Renderers follow `active` in every case, even on the object named by `ignore01`. Other
        // components follow only if `components_active` is set and their object has a different
        // name. The objects themselves stay active.
        if (dynamic_cast<gfx::Renderer*>(component) || (components_active && component->object().name != ignore01))
            component->setEnabled(active);
    }
}

void clearButtons(const ButtonGroup& buttons)
{
    for (const Ref<GUIButton_Script>& button : buttons) {
        // Disabled and hidden buttons keep their state, so clearing a highlight cannot bring back
        // a choice that is not on offer. Empty entries in the group are skipped.
        if (button && button->state != g_ButtonState::DISABLED && button->state != g_ButtonState::HIDDEN)
            button->state = g_ButtonState::DEFAULT;
    }
}

}
