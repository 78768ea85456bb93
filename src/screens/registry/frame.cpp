/*
 * Ties the handles of the game's interface frame to named objects: layers, bars, scoreboard,
 * banners, notices, dialogs, tutorial panels and a few hub screens. bindFrame is the way in from
 * outside; it runs the helpers of the unnamed namespace one after another, and they hand pairs of
 * handle and path to attach. A path is a plain string in which a slash leads from a parent to its
 * child. The handles are shared state reached through GUI_Manager and used by the code that runs
 * the screens, so binding has to come before their use. No helper here reads a handle that another
 * has bound.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "menus/widgets/bars.h"
#include "menus/widgets/button.h"
#include "menus/widgets/effects.h"
#include "menus/widgets/move.h"
#include "presentation/footballer/rig.h"
#include "presentation/shapes/shirt.h"
#include "screens/bars.h"
#include "screens/dialogs.h"
#include "screens/gui_manager.h"
#include "screens/hub/options.h"
#include "screens/hub/practice.h"
#include "screens/hub/pre_match.h"
#include "screens/hud/banners.h"
#include "screens/hud/penalty_marks.h"
#include "screens/hud/rating_popups.h"
#include "screens/hud/scoreboard.h"
#include "screens/notices.h"
#include "screens/registry/binding.h"
#include "screens/render_textures.h"
#include "screens/tutorial_panels.h"

namespace registry {
namespace {

using namespace GUI_Manager;

// The handle's own spelling plays no part in the match, since the path is passed as a separate
// string: gui_Background goes with GUI_Background.
void bindLayers()
{
    attach(GUI_Overlay, "GUI_Overlay");
    attach(Debug_Canvas, "Debug_Canvas");
    attach(gui_Background, "GUI_Background");
}

// The handles of this group are declared with different types: Image, Object, RawImage and the rig
// script. A path therefore has to name an object that suits the type of its handle, not just one
// that exists.
void bindRenderTextures()
{
    attach(ScreenRenderTexture, "Screen_RenderTexture");
    attach(Earth_RenderTextureObject, "Screen_RenderTexture/lowpoly_earth");
    attach(Player_RenderTextureObject, "Screen_RenderTexture/Player_RenderTextureObject");
    // The rig script is bound two levels below the figure's own object, so this path must change
    // along with the one above if the figure is renamed or moved.
    attach(PlayerRig_RenderTexture, "Screen_RenderTexture/Player_RenderTextureObject/Rotation/Mesh");
    // The globe's picture hangs under a parent of its own, outside Screen_RenderTexture, where the
    // globe object itself is found.
    attach(Earth_RenderTexture, "Earth_RenderTexture_Parent");
    attach(Earth_RenderTexture_RawImage, "Earth_RenderTexture_Parent/Earth_RenderTexture");
}

// Buttons that belong to a bar carry the bar's name as a prefix, so renaming a bar means changing
// its children's paths here as well.
void bindBars()
{
    attach(guiBarTop, "Bar_Top");
    attach(gui_Button_BarTop_Side, "Bar_Top/Button_Top_Side");
    attach(gui_Button_BarTop_Settings, "Bar_Top/Button_Top_Settings");
    // Bar_Cash is a bar in its own right and not a child of Bar_Top, so its text is not reached
    // through the top bar.
    attach(guiBarCash, "Bar_Cash");
    attach(Cash_text, "Bar_Cash/Lumatype_Text_Cash");
    attach(guiBarBottom, "Bar_Bottom");
    attach(gui_Button_BarBottom_Match, "Bar_Bottom/Button_Bottom_Match");
    attach(gui_Button_BarBottom_Tactics, "Bar_Bottom/Button_Bottom_Tactics");
    attach(gui_Button_BarBottom_Squad, "Bar_Bottom/Button_Bottom_Squad");
    attach(gui_Button_BarBottom_Club, "Bar_Bottom/Button_Bottom_Club");
    attach(gui_Button_BarBottom_Transfers, "Bar_Bottom/Button_Bottom_Transfers");
    attach(guiBarSide, "Bar_Side");
    // Second handle on the path of the line above. attach is given just a handle and a path, so it
    // is the handle's type that can tell the two calls apart. The same pairing returns wherever a
    // _Move handle follows a panel, and both paths must be kept alike.
    attach(guiBarSide_Move, "Bar_Side");
    attach(guiBarSettings, "Bar_Settings");
    attach(guiBarSettings_Move, "Bar_Settings");
    attach(guiBarSettings_Music, "Bar_Settings/Button_Settings_Music");
    attach(guiBarSettings_SFX, "Bar_Settings/Button_Settings_SFX");
    attach(guiBarSettings_AltPlayerColors, "Bar_Settings/Button_Settings_AltPlayerColors");
    // From here down the buttons have no bar in their path; they stand outside the bars bound
    // above.
    attach(gui_Button_Help, "Button_Help");
    attach(gui_Button_Quit, "Button_Quit");
    attach(gui_Button_Share, "Button_Share");
    attach(gui_Button_Twitter, "Button_Twitter");
    attach(gui_Button_Facebook, "Button_Facebook");
}

// The goals, team names and kits hang under Score_Background, while the aggregate score is a
// branch beside it. The clock, the top message, the vignettes and the kick's power bar have paths
// outside Bar_Scoreboard.
void bindScoreboard()
{
    attach(guiBarScoreboard, "Bar_Scoreboard");
    attach(Score_Home_text, "Bar_Scoreboard/Score_Background/Score_Home");
    attach(Score_Away_text, "Bar_Scoreboard/Score_Background/Score_Away");
    attach(Score_TeamHome_text, "Bar_Scoreboard/Score_Background/Score_TeamHome");
    attach(Score_TeamAway_text, "Bar_Scoreboard/Score_Background/Score_TeamAway");
    // The branch gets a handle besides its two numbers, so that it can be addressed as one unit,
    // apart from the score of the match.
    attach(Score_Aggregate, "Bar_Scoreboard/Score_Aggregate");
    attach(Score_Aggregate_Home_text, "Bar_Scoreboard/Score_Aggregate/ScoreAgg_Home");
    attach(Score_Aggregate_Away_text, "Bar_Scoreboard/Score_Aggregate/ScoreAgg_Away");
    attach(Score_Home_Kit, "Bar_Scoreboard/Score_Background/Kit_Home");
    attach(Score_Away_Kit, "Bar_Scoreboard/Score_Background/Kit_Away");
    attach(guiBarTime, "Bar_Time");
    attach(Time_played_text, "Bar_Time/Lumatype_Time_played");
    attach(gui_Message_Top, "GUIMessage_Top");
    attach(gui_Message_Top_MatchBonus_Text, "GUIMessage_Top/Lumatype_Text_MatchBonus");
    attach(gui_Message_Top_MatchBonusCash_Text, "GUIMessage_Top/Lumatype_Text_MatchBonus_Cash");
    attach(guiVignette, "Vignette");
    attach(guiVignette_Morale_Player, "Vignette_Morale_Player");
    attach(guiVignette_Morale_Opponent, "Vignette_Morale_Opponent");
    attach(gui_Symbol_Replay, "Symbol_Replay");
    attach(GUIBar_Power_Kick, "GUIBar_Power_Kick");
}

// A banner takes at least three handles: the panel, the text inside it and a _Move handle on the
// panel's own path. The scorer's banner has one more, for the text of the assister.
void bindBanners()
{
    attach(Message_Match, "Message_Match");
    attach(Message_Match_Text, "Message_Match/Lumatype_Text");
    attach(Message_Match_Move, "Message_Match");
    attach(Message_HalfTime, "Message_HalfTime");
    attach(Message_HalfTime_Text, "Message_HalfTime/Lumatype_Text");
    attach(Message_HalfTime_Move, "Message_HalfTime");
    attach(Message_Scorer, "Message_Scorer");
    attach(Message_Scorer_Text, "Message_Scorer/Lumatype_Text_Scorer");
    attach(Message_Assister_Text, "Message_Scorer/Lumatype_Text_Assister");
    attach(Message_Scorer_Move, "Message_Scorer");
    attach(Emoji_Happy, "GUISwap_Emoji_Happy");
    attach(Emoji_Sad, "GUISwap_Emoji_Sad");
    attach(Emoji_Shades, "GUISwap_Emoji_Shades");
    attach(Emoji_Sunglasses, "GUISwap_Emoji_Sunglasses");
    attach(Emoji_Cheeky, "GUISwap_Emoji_Cheeky");
}

// The container is not a child of Message_Score: its name goes on with an underscore where a
// child's path would have a slash.
void bindRatingPopups()
{
    attach(Message_Score, "Message_Score");
    attach(Message_Score_Container, "Message_Score_Container");
}

// Binds four arrays side by side, a yes and a no image for both teams. The two images of a kick
// are separate children of one Penalty object, so both need a handle for either result to be
// shown.
void bindPenaltyMarks()
{
    attach(PenaltiesCounter, "PenaltiesCounter");
    // The index goes straight into the four arrays, so this bound must not exceed their length,
    // and the objects must be numbered up to the same count.
    for (int i = 0; i < 5; ++i) {
        const auto mark = [i](std::string_view row, std::string_view kind) {
            // Arrays count from 0 but the objects from 1, hence i + 1. With i = 0, Home and Yes
            // give PenaltiesCounter/Penalty_Home_01/Image_Yes; with i = 4, Away and No give
            // PenaltiesCounter/Penalty_Away_05/Image_No. The 0 before the number is a fixed
            // character and not padding, so a tenth mark would end in 010.
            return fmt::format("PenaltiesCounter/Penalty_{}_0{}/Image_{}", row, i + 1, kind);
        };
        attach(Penalty_Home_Yes_Counter[i], mark("Home", "Yes"));
        attach(Penalty_Home_No_Counter[i], mark("Home", "No"));
        attach(Penalty_Away_Yes_Counter[i], mark("Away", "Yes"));
        attach(Penalty_Away_No_Counter[i], mark("Away", "No"));
    }
}

// These panels mostly follow the pattern of the banners, with numbered text children where a
// notice has several lines.
void bindNotices()
{
    attach(gui_Message_Bottom, "GUIMessage_Bottom");
    attach(gui_Message_Bottom_Text, "GUIMessage_Bottom/Lumatype_Text_GUIMessageBottom");
    // The particle system is an object beside the bottom message, not inside it, so it is not
    // covered by the handle of the message.
    attach(gui_Message_Bottom_ParticleSystem, "GUIMessage_Bottom_ParticleSystem");
    attach(Message_Wait, "Message_Wait");
    attach(Message_Wait_Text, "Message_Wait/Lumatype_Text");
    attach(Message_Wait_Move, "Message_Wait");
    attach(Message_Tip, "Message_Tip");
    attach(Message_Tip_Text_01, "Message_Tip/Lumatype_Text_01");
    attach(Message_Tip_Text_02, "Message_Tip/Lumatype_Text_02");
    attach(Message_Tip_Move, "Message_Tip");
    attach(Message_Achievement, "Message_Achievement");
    attach(Message_Achievement_Text_01, "Message_Achievement/Lumatype_Text_01");
    attach(Message_Achievement_Text_02, "Message_Achievement/Lumatype_Text_02");
    attach(Message_Achievement_Text_03, "Message_Achievement/Lumatype_Text_03");
    attach(Message_Achievement_Move, "Message_Achievement");
    attach(Message_Warning, "Message_Warning");
    attach(Message_Warning_Text, "Message_Warning/Lumatype_Text");
    attach(Message_Warning_Move, "Message_Warning");
    // showSaveNews depends on this panel's text and _Move handles: while either is null it keeps
    // the news queued and returns. Other notices can take the panel too, so it compares the text
    // on show with its own to learn whose message is up.
    attach(Message_NoClear, "Message_NoClear");
    attach(Message_NoClear_Text, "Message_NoClear/Lumatype_Text");
    attach(Message_NoClear_Move, "Message_NoClear");
    attach(Message_NoClear_Cash, "Message_NoClear_Cash");
    attach(Message_NoClear_Cash_Text, "Message_NoClear_Cash/Lumatype_Text");
    attach(Message_NoClear_Cash_TextCash, "Message_NoClear_Cash/Lumatype_Text_Cash");
    attach(Message_NoClear_Cash_Move, "Message_NoClear_Cash");
    // The three Message_MP panels get no text handle here; code that had to change their wording
    // would need a new handle and path first.
    attach(Message_MP_WifiOnly, "Message_MP_WifiOnly");
    attach(Message_MP_WifiOnly_Move, "Message_MP_WifiOnly");
    attach(Message_MP_Wait, "Message_MP_Wait");
    attach(Message_MP_Wait_Move, "Message_MP_Wait");
    attach(Message_MP_Join, "Message_MP_Join");
    attach(Message_MP_Join_Move, "Message_MP_Join");
}

void bindDialogs()
{
    attach(Button_Continue, "Button_Continue");
    attach(Button_Continue_Move, "Button_Continue");
    attach(Button_Continue_High, "Button_Continue_High");
    attach(Button_Continue_High_Move, "Button_Continue_High");
    attach(Button_Continue_Restart, "Button_Continue_Restart");
    attach(Button_Continue_Restart_Move, "Button_Continue_Restart");
    // Unlike the three buttons before it, this one has no _Move handle bound to it.
    attach(Button_Continue_Screen, "Button_Continue_Screen");
    attach(GUIDialogBox_Quit, "GUIDialogBox_Quit");
    attach(GUIDialogBox_Quit_Move, "GUIDialogBox_Quit");
    attach(GUIDialogBox_Restart, "GUIDialogBox_Restart");
    attach(GUIDialogBox_Restart_Move, "GUIDialogBox_Restart");
    // The object's name has an underscore inside Rate_App that the handle's name lacks; the string
    // must keep the object's spelling.
    attach(RateApp_DialogBox, "Rate_App_DialogBox");
    attach(RateApp_DialogBox_Move, "Rate_App_DialogBox");
    attach(gui_Screen_Ads, "Screen_Ads");
    attach(GUIDialogBox_Ads, "GUIDialogBox_Ads");
    attach(GUIDialogBox_Ads_TextCash, "GUIDialogBox_Ads/Lumatype_Text_Cash");
    attach(GUIDialogBox_Ads_Move, "GUIDialogBox_Ads");
    attach(GUI_Indicator_Ads, "Indicator_Ads");
}

// Panels that point at something, such as the tactics and squad ones, also have handles on the
// child images or buttons they use.
void bindTutorialPanels()
{
    attach(gui_Screen_Tutorial_Buttons, "Screen_Tutorial_Buttons");
    attach(gui_Screen_Tutorial_Screens, "Screen_Tutorial_Screens");
    attach(gui_Screen_Tutorial_Help, "Screen_Tutorial_Help");
    attach(gui_Screen_Tutorial_Tactics, "Screen_Tutorial_Tactics");
    attach(gui_Screen_Tutorial_Tactics_Shirt, "Screen_Tutorial_Tactics/Image_Shirt");
    attach(gui_Screen_Tutorial_Tactics_Circle, "Screen_Tutorial_Tactics/Image_Circle");
    attach(gui_Screen_Tutorial_Squad, "Screen_Tutorial_Squad");
    attach(gui_Screen_Tutorial_Squad_SwapButton, "Screen_Tutorial_Squad/Button_Swap");
    attach(gui_Screen_Tutorial_Squad_FitnessButton, "Screen_Tutorial_Squad/Button_Fitness");
    // The names are easily swapped: ScreenText is the panel and Text is the wording inside it. The
    // NoBkg pair below is named in the same way.
    attach(gui_Screen_Tutorial_ScreenText, "Screen_Tutorial_Text");
    attach(gui_Screen_Tutorial_Text, "Screen_Tutorial_Text/Lumatype_Text");
    attach(gui_Screen_Tutorial_ScreenText_Move, "Screen_Tutorial_Text");
    attach(gui_Screen_Tutorial_Stars, "Screen_Tutorial_Stars");
    attach(gui_Screen_Tutorial_Stars_Move, "Screen_Tutorial_Stars");
    attach(Button_Continue_Tutorial, "Button_Continue_Tutorial");
    attach(Button_Continue_Tutorial_Move, "Button_Continue_Tutorial");
    attach(gui_Screen_Tutorial_NoBkg_ScreenText, "Screen_Tutorial_NoBkg_Text");
    attach(gui_Screen_Tutorial_NoBkg_Text, "Screen_Tutorial_NoBkg_Text/Lumatype_Text");
    attach(gui_Screen_Tutorial_NoBkg_ScreenText_Move, "Screen_Tutorial_NoBkg_Text");
    attach(GUIBar_Power_SwipeKickTutorial, "GUIBar_Power_SwipeKickTutorial");
}

// Captions are bound to the inner text child and not to the object that holds it, as with
// Text_VS/Lumatype_Text.
void bindPreMatch()
{
    attach(gui_Screen_Match, "Screen_Match");
    attach(gui_Screen_Match_Week, "Screen_Match/GUITitle/Lumatype_Text");
    attach(gui_Screen_Match_VS, "Screen_Match/Text_VS/Lumatype_Text");
    attach(gui_Screen_Match_NoFixture, "Screen_Match/Image_NoFixtureToday");
    attach(gui_Screen_Match_Home, "Screen_Match/Text_Home/Lumatype_Text");
    attach(gui_Screen_Match_Home_Formation, "Screen_Match/Text_Home_Formation/Lumatype_Text");
    attach(gui_BarStar_Home, "Screen_Match/GUIBar_Star_Home");
    // Shirt and pattern are siblings under the shadow's object, so the pattern is not reached
    // through the shirt. The away side is laid out alike.
    attach(gui_Screen_Match_HomeShirt, "Screen_Match/Image_Home_Shadow/Image_Home");
    attach(gui_Screen_Match_HomeShirt_Pattern, "Screen_Match/Image_Home_Shadow/Image_Pattern");
    attach(gui_Screen_Match_HomeFlag, "Screen_Match/Column_Home/Flag");
    attach(gui_Screen_Match_AwayFlag, "Screen_Match/Column_Away/Flag");
    attach(gui_Screen_Match_Away, "Screen_Match/Text_Away/Lumatype_Text");
    attach(gui_Screen_Match_Away_Formation, "Screen_Match/Text_Away_Formation/Lumatype_Text");
    attach(gui_BarStar_Away, "Screen_Match/GUIBar_Star_Away");
    attach(gui_Screen_Match_AwayShirt, "Screen_Match/Image_Away_Shadow/Image_Away");
    attach(gui_Screen_Match_AwayShirt_Pattern, "Screen_Match/Image_Away_Shadow/Image_Pattern");
}

// Both type bars, the normal and the debug one, take three handles on a single path: the bar, its
// _Move and its buttons. A renamed bar therefore needs three strings changed.
void bindPractice()
{
    attach(gui_Screen_Practice_Choose, "Button_Practice_Choose");
    attach(gui_Screen_Practice_Choose_Button, "Button_Practice_Choose");
    attach(gui_Screen_Practice_Type, "Bar_Practice_Type");
    attach(gui_Screen_Practice_Type_Move, "Bar_Practice_Type");
    attach(gui_Practice_Type_Buttons, "Bar_Practice_Type");
    attach(gui_Screen_Practice_Debug, "Bar_Practice_Type_Debug");
    attach(gui_Screen_Practice_Debug_Move, "Bar_Practice_Type_Debug");
    attach(gui_Practice_Debug_Buttons, "Bar_Practice_Type_Debug");
}

// The two scrolling screens differ in layout. The options screen is its own scroll view and has
// its scroll bar outside it, while the credits keep the view and its bar as children of the
// screen.
void bindOptions()
{
    attach(gui_Screen_Settings_Options, "Screen_Options");
    attach(gui_Screen_Settings_Options_ScrollRect, "Screen_Options");
    attach(gui_Screen_Settings_Options_scrollBar, "Screen_Options_Scrollbar");
    attach(gui_Screen_GameService, "Screen_GameService");
    attach(gui_Screen_Credits, "Screen_Credits");
    attach(gui_Screen_Credits_scrollRect, "Screen_Credits/ScrollView_Credits");
    attach(gui_Screen_Credits_Text, "Screen_Credits/ScrollView_Credits/Content/Lumatype_Text");
    attach(gui_Screen_Credits_scrollBar, "Screen_Credits/ScrollView_Credits/Scrollbar");
}

}

// A helper that is not called from here leaves its handles unbound, because the helpers cannot be
// reached from another source file. A new group needs its call added to this list.
void bindFrame()
{
    bindLayers();
    bindRenderTextures();
    bindBars();
    bindScoreboard();
    bindBanners();
    bindRatingPopups();
    bindPenaltyMarks();
    bindNotices();
    bindDialogs();
    bindTutorialPanels();
    bindPreMatch();
    bindPractice();
    bindOptions();
}

}
