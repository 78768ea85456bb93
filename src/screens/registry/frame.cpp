#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "menus/widgets/bars.h"
#include "menus/widgets/button.h"
#include "menus/widgets/effects.h"
#include "menus/widgets/move.h"
#include "presentation/footballer/rig.h"
#include "presentation/shapes/shirt.h"
#include "screens/bars.h"
#include "screens/dialogs.h"
#include "screens/gui_manager.h"
#include "screens/hud/banners.h"
#include "screens/hud/penalty_marks.h"
#include "screens/hud/rating_popups.h"
#include "screens/hud/scoreboard.h"
#include "screens/notices.h"
#include "screens/options.h"
#include "screens/practice.h"
#include "screens/pre_match.h"
#include "screens/registry/binding.h"
#include "screens/render_textures.h"
#include "screens/tutorial_panels.h"

namespace registry {
namespace {

using namespace GUI_Manager;

void bindLayers()
{
    bind(GUI_Overlay, "GUI_Overlay");
    bind(Debug_Canvas, "Debug_Canvas");
    bind(gui_Background, "GUI_Background");
}

void bindRenderTextures()
{
    bind(ScreenRenderTexture, "Screen_RenderTexture");
    bind(Earth_RenderTextureObject, "Screen_RenderTexture/lowpoly_earth");
    bind(Player_RenderTextureObject, "Screen_RenderTexture/Player_RenderTextureObject");
    bind(PlayerRig_RenderTexture, "Screen_RenderTexture/Player_RenderTextureObject/Rotation/Mesh");
    bind(Earth_RenderTexture, "Earth_RenderTexture_Parent");
    bind(Earth_RenderTexture_RawImage, "Earth_RenderTexture_Parent/Earth_RenderTexture");
}

void bindBars()
{
    bind(guiBarTop, "Bar_Top");
    bind(gui_Button_BarTop_Side, "Bar_Top/Button_Top_Side");
    bind(gui_Button_BarTop_Settings, "Bar_Top/Button_Top_Settings");
    bind(guiBarCash, "Bar_Cash");
    bind(Cash_text, "Bar_Cash/Lumatype_Text_Cash");
    bind(guiBarBottom, "Bar_Bottom");
    bind(gui_Button_BarBottom_Match, "Bar_Bottom/Button_Bottom_Match");
    bind(gui_Button_BarBottom_Tactics, "Bar_Bottom/Button_Bottom_Tactics");
    bind(gui_Button_BarBottom_Squad, "Bar_Bottom/Button_Bottom_Squad");
    bind(gui_Button_BarBottom_Club, "Bar_Bottom/Button_Bottom_Club");
    bind(gui_Button_BarBottom_Transfers, "Bar_Bottom/Button_Bottom_Transfers");
    bind(guiBarSide, "Bar_Side");
    bind(guiBarSide_Move, "Bar_Side");
    bind(guiBarSettings, "Bar_Settings");
    bind(guiBarSettings_Move, "Bar_Settings");
    bind(guiBarSettings_Music, "Bar_Settings/Button_Settings_Music");
    bind(guiBarSettings_SFX, "Bar_Settings/Button_Settings_SFX");
    bind(guiBarSettings_AltPlayerColors, "Bar_Settings/Button_Settings_AltPlayerColors");
    bind(gui_Button_Help, "Button_Help");
    bind(gui_Button_Quit, "Button_Quit");
    bind(gui_Button_Share, "Button_Share");
    bind(gui_Button_Twitter, "Button_Twitter");
    bind(gui_Button_Facebook, "Button_Facebook");
}

void bindScoreboard()
{
    bind(guiBarScoreboard, "Bar_Scoreboard");
    bind(Score_Home_text, "Bar_Scoreboard/Score_Background/Score_Home");
    bind(Score_Away_text, "Bar_Scoreboard/Score_Background/Score_Away");
    bind(Score_TeamHome_text, "Bar_Scoreboard/Score_Background/Score_TeamHome");
    bind(Score_TeamAway_text, "Bar_Scoreboard/Score_Background/Score_TeamAway");
    bind(Score_Aggregate, "Bar_Scoreboard/Score_Aggregate");
    bind(Score_Aggregate_Home_text, "Bar_Scoreboard/Score_Aggregate/ScoreAgg_Home");
    bind(Score_Aggregate_Away_text, "Bar_Scoreboard/Score_Aggregate/ScoreAgg_Away");
    bind(Score_Home_Kit, "Bar_Scoreboard/Score_Background/Kit_Home");
    bind(Score_Away_Kit, "Bar_Scoreboard/Score_Background/Kit_Away");
    bind(guiBarTime, "Bar_Time");
    bind(Time_played_text, "Bar_Time/Lumatype_Time_played");
    bind(gui_Message_Top, "GUIMessage_Top");
    bind(gui_Message_Top_MatchBonus_Text, "GUIMessage_Top/Lumatype_Text_MatchBonus");
    bind(gui_Message_Top_MatchBonusCash_Text, "GUIMessage_Top/Lumatype_Text_MatchBonus_Cash");
    bind(guiVignette, "Vignette");
    bind(guiVignette_Morale_Player, "Vignette_Morale_Player");
    bind(guiVignette_Morale_Opponent, "Vignette_Morale_Opponent");
    bind(gui_Symbol_Replay, "Symbol_Replay");
    bind(GUIBar_Power_Kick, "GUIBar_Power_Kick");
}

void bindBanners()
{
    bind(Message_Match, "Message_Match");
    bind(Message_Match_Text, "Message_Match/Lumatype_Text");
    bind(Message_Match_Move, "Message_Match");
    bind(Message_HalfTime, "Message_HalfTime");
    bind(Message_HalfTime_Text, "Message_HalfTime/Lumatype_Text");
    bind(Message_HalfTime_Move, "Message_HalfTime");
    bind(Message_Scorer, "Message_Scorer");
    bind(Message_Scorer_Text, "Message_Scorer/Lumatype_Text_Scorer");
    bind(Message_Assister_Text, "Message_Scorer/Lumatype_Text_Assister");
    bind(Message_Scorer_Move, "Message_Scorer");
    bind(Emoji_Happy, "GUISwap_Emoji_Happy");
    bind(Emoji_Sad, "GUISwap_Emoji_Sad");
    bind(Emoji_Shades, "GUISwap_Emoji_Shades");
    bind(Emoji_Sunglasses, "GUISwap_Emoji_Sunglasses");
    bind(Emoji_Cheeky, "GUISwap_Emoji_Cheeky");
}

void bindRatingPopups()
{
    bind(Message_Score, "Message_Score");
    bind(Message_Score_Container, "Message_Score_Container");
}

void bindPenaltyMarks()
{
    bind(PenaltiesCounter, "PenaltiesCounter");
    for (int i = 0; i < 5; ++i) {
        const auto mark = [i](std::string_view row, std::string_view kind) {
            return fmt::format("PenaltiesCounter/Penalty_{}_0{}/Image_{}", row, i + 1, kind);
        };
        bind(Penalty_Home_Yes_Counter[i], mark("Home", "Yes"));
        bind(Penalty_Home_No_Counter[i], mark("Home", "No"));
        bind(Penalty_Away_Yes_Counter[i], mark("Away", "Yes"));
        bind(Penalty_Away_No_Counter[i], mark("Away", "No"));
    }
}

void bindNotices()
{
    bind(gui_Message_Bottom, "GUIMessage_Bottom");
    bind(gui_Message_Bottom_Text, "GUIMessage_Bottom/Lumatype_Text_GUIMessageBottom");
    bind(gui_Message_Bottom_ParticleSystem, "GUIMessage_Bottom_ParticleSystem");
    bind(Message_Wait, "Message_Wait");
    bind(Message_Wait_Text, "Message_Wait/Lumatype_Text");
    bind(Message_Wait_Move, "Message_Wait");
    bind(Message_Tip, "Message_Tip");
    bind(Message_Tip_Text_01, "Message_Tip/Lumatype_Text_01");
    bind(Message_Tip_Text_02, "Message_Tip/Lumatype_Text_02");
    bind(Message_Tip_Move, "Message_Tip");
    bind(Message_Achievement, "Message_Achievement");
    bind(Message_Achievement_Text_01, "Message_Achievement/Lumatype_Text_01");
    bind(Message_Achievement_Text_02, "Message_Achievement/Lumatype_Text_02");
    bind(Message_Achievement_Text_03, "Message_Achievement/Lumatype_Text_03");
    bind(Message_Achievement_Move, "Message_Achievement");
    bind(Message_Warning, "Message_Warning");
    bind(Message_Warning_Text, "Message_Warning/Lumatype_Text");
    bind(Message_Warning_Move, "Message_Warning");
    bind(Message_NoClear, "Message_NoClear");
    bind(Message_NoClear_Text, "Message_NoClear/Lumatype_Text");
    bind(Message_NoClear_Move, "Message_NoClear");
    bind(Message_NoClear_Cash, "Message_NoClear_Cash");
    bind(Message_NoClear_Cash_Text, "Message_NoClear_Cash/Lumatype_Text");
    bind(Message_NoClear_Cash_TextCash, "Message_NoClear_Cash/Lumatype_Text_Cash");
    bind(Message_NoClear_Cash_Move, "Message_NoClear_Cash");
    bind(Message_MP_WifiOnly, "Message_MP_WifiOnly");
    bind(Message_MP_WifiOnly_Move, "Message_MP_WifiOnly");
    bind(Message_MP_Wait, "Message_MP_Wait");
    bind(Message_MP_Wait_Move, "Message_MP_Wait");
    bind(Message_MP_Join, "Message_MP_Join");
    bind(Message_MP_Join_Move, "Message_MP_Join");
}

void bindDialogs()
{
    bind(Button_Continue, "Button_Continue");
    bind(Button_Continue_Move, "Button_Continue");
    bind(Button_Continue_High, "Button_Continue_High");
    bind(Button_Continue_High_Move, "Button_Continue_High");
    bind(Button_Continue_Restart, "Button_Continue_Restart");
    bind(Button_Continue_Restart_Move, "Button_Continue_Restart");
    bind(Button_Continue_Screen, "Button_Continue_Screen");
    bind(GUIDialogBox_Quit, "GUIDialogBox_Quit");
    bind(GUIDialogBox_Quit_Move, "GUIDialogBox_Quit");
    bind(GUIDialogBox_Restart, "GUIDialogBox_Restart");
    bind(GUIDialogBox_Restart_Move, "GUIDialogBox_Restart");
    bind(RateApp_DialogBox, "Rate_App_DialogBox");
    bind(RateApp_DialogBox_Move, "Rate_App_DialogBox");
    bind(gui_Screen_Ads, "Screen_Ads");
    bind(GUIDialogBox_Ads, "GUIDialogBox_Ads");
    bind(GUIDialogBox_Ads_TextCash, "GUIDialogBox_Ads/Lumatype_Text_Cash");
    bind(GUIDialogBox_Ads_Move, "GUIDialogBox_Ads");
    bind(GUI_Indicator_Ads, "Indicator_Ads");
}

void bindTutorialPanels()
{
    bind(gui_Screen_Tutorial_Buttons, "Screen_Tutorial_Buttons");
    bind(gui_Screen_Tutorial_Screens, "Screen_Tutorial_Screens");
    bind(gui_Screen_Tutorial_Help, "Screen_Tutorial_Help");
    bind(gui_Screen_Tutorial_Tactics, "Screen_Tutorial_Tactics");
    bind(gui_Screen_Tutorial_Tactics_Shirt, "Screen_Tutorial_Tactics/Image_Shirt");
    bind(gui_Screen_Tutorial_Tactics_Circle, "Screen_Tutorial_Tactics/Image_Circle");
    bind(gui_Screen_Tutorial_Squad, "Screen_Tutorial_Squad");
    bind(gui_Screen_Tutorial_Squad_SwapButton, "Screen_Tutorial_Squad/Button_Swap");
    bind(gui_Screen_Tutorial_Squad_FitnessButton, "Screen_Tutorial_Squad/Button_Fitness");
    bind(gui_Screen_Tutorial_ScreenText, "Screen_Tutorial_Text");
    bind(gui_Screen_Tutorial_Text, "Screen_Tutorial_Text/Lumatype_Text");
    bind(gui_Screen_Tutorial_ScreenText_Move, "Screen_Tutorial_Text");
    bind(gui_Screen_Tutorial_Stars, "Screen_Tutorial_Stars");
    bind(gui_Screen_Tutorial_Stars_Move, "Screen_Tutorial_Stars");
    bind(Button_Continue_Tutorial, "Button_Continue_Tutorial");
    bind(Button_Continue_Tutorial_Move, "Button_Continue_Tutorial");
    bind(gui_Screen_Tutorial_NoBkg_ScreenText, "Screen_Tutorial_NoBkg_Text");
    bind(gui_Screen_Tutorial_NoBkg_Text, "Screen_Tutorial_NoBkg_Text/Lumatype_Text");
    bind(gui_Screen_Tutorial_NoBkg_ScreenText_Move, "Screen_Tutorial_NoBkg_Text");
    bind(GUIBar_Power_SwipeKickTutorial, "GUIBar_Power_SwipeKickTutorial");
}

void bindPreMatch()
{
    bind(gui_Screen_Match, "Screen_Match");
    bind(gui_Screen_Match_Week, "Screen_Match/GUITitle/Lumatype_Text");
    bind(gui_Screen_Match_VS, "Screen_Match/Text_VS/Lumatype_Text");
    bind(gui_Screen_Match_NoFixture, "Screen_Match/Image_NoFixtureToday");
    bind(gui_Screen_Match_Home, "Screen_Match/Text_Home/Lumatype_Text");
    bind(gui_Screen_Match_Home_Formation, "Screen_Match/Text_Home_Formation/Lumatype_Text");
    bind(gui_BarStar_Home, "Screen_Match/GUIBar_Star_Home");
    bind(gui_Screen_Match_HomeShirt, "Screen_Match/Image_Home_Shadow/Image_Home");
    bind(gui_Screen_Match_HomeShirt_Pattern, "Screen_Match/Image_Home_Shadow/Image_Pattern");
    bind(gui_Screen_Match_Away, "Screen_Match/Text_Away/Lumatype_Text");
    bind(gui_Screen_Match_Away_Formation, "Screen_Match/Text_Away_Formation/Lumatype_Text");
    bind(gui_BarStar_Away, "Screen_Match/GUIBar_Star_Away");
    bind(gui_Screen_Match_AwayShirt, "Screen_Match/Image_Away_Shadow/Image_Away");
    bind(gui_Screen_Match_AwayShirt_Pattern, "Screen_Match/Image_Away_Shadow/Image_Pattern");
}

void bindPractice()
{
    bind(gui_Screen_Practice_Choose, "Button_Practice_Choose");
    bind(gui_Screen_Practice_Choose_Button, "Button_Practice_Choose");
    bind(gui_Screen_Practice_Type, "Bar_Practice_Type");
    bind(gui_Screen_Practice_Type_Move, "Bar_Practice_Type");
    bind(gui_Practice_Type_Buttons, "Bar_Practice_Type");
    bind(gui_Screen_Practice_Debug, "Bar_Practice_Type_Debug");
    bind(gui_Screen_Practice_Debug_Move, "Bar_Practice_Type_Debug");
    bind(gui_Practice_Debug_Buttons, "Bar_Practice_Type_Debug");
}

void bindOptions()
{
    bind(gui_Screen_Settings_Options, "Screen_Options");
    bind(gui_Screen_Settings_Options_ScrollRect, "Screen_Options");
    bind(gui_Screen_Settings_Options_scrollBar, "Screen_Options_Scrollbar");
    bind(gui_Screen_Credits, "Screen_Credits");
    bind(gui_Screen_Credits_scrollRect, "Screen_Credits/ScrollView_Credits");
    bind(gui_Screen_Credits_Text, "Screen_Credits/ScrollView_Credits/Content/Lumatype_Text");
    bind(gui_Screen_Credits_scrollBar, "Screen_Credits/ScrollView_Credits/Scrollbar");
}

}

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
