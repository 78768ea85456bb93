#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "menus/widgets/bars.h"
#include "menus/widgets/button.h"
#include "menus/widgets/move.h"
#include "presentation/shapes/shirt.h"
#include "screens/registry/binding.h"
#include "screens/squad/player_card.h"
#include "screens/squad/ratings_screen.h"
#include "screens/squad/squad_screen.h"
#include "screens/squad/tactics_screen.h"
#include "screens/squad/transfers_screen.h"

namespace registry {
namespace {

using namespace GUI_Manager;

void bindSquad()
{
    bind(gui_Screen_Squad, "Screen_Squad");
    bind(gui_Screen_Squad_ScrollRect, "Screen_Squad");
    bind(gui_Screen_Squad_Content, "Screen_Squad/Viewport_Mask/Content");
    bind(gui_Screen_Squad_scrollBar, "Screen_Squad_Scrollbar");
    bind(gui_Screen_Squad_Title, "Screen_Squad/GUITitle/Lumatype_Text");
    bind(gui_Screen_Squad_PanelButtons, "Screen_Squad/Panel_Buttons");
    bind(gui_Screen_Squad_PanelButtons_Horiz, "Screen_Squad/Panel_Buttons_Horiz");
    bind(gui_BarStar_Squad, "Screen_Squad/GUIBar_Star_Squad");
    bind(gui_Screen_Squad_FitnessDrinks, "Screen_Squad/Image_FitnessDrinks/Lumatype_Text_DrinksRemaining");
    bind(gui_Screen_Squad_PanelSubs, "Screen_Squad/Viewport_Mask/Content/Panel_Squad_Subs_B");
    bind(gui_Screen_Squad_PanelReserves, "Screen_Squad/Viewport_Mask/Content/Panel_Squad_Reserves_B");
}

void bindRatings()
{
    bind(gui_Screen_Squad_Ratings, "Screen_Squad_Ratings");
    bind(gui_Screen_Squad_Ratings_ScrollRect, "Screen_Squad_Ratings");
    bind(gui_Screen_Squad_Ratings_Content, "Screen_Squad_Ratings/Viewport_Mask/Content");
    bind(gui_Screen_Squad_Ratings_scrollBar, "Screen_Squad_Ratings_Scrollbar");
    bind(gui_Screen_Squad_Ratings_Title, "Screen_Squad_Ratings/GUITitle/Lumatype_Text");
    bind(gui_Screen_Squad_Ratings_PanelButtons, "Screen_Squad_Ratings/Panel_Buttons");
    bind(gui_BarStar_SquadRatings, "Screen_Squad_Ratings/GUIBar_Star_SquadRatings");
    bind(gui_Screen_Squad_Ratings_FitnessDrinks,
         "Screen_Squad_Ratings/Image_FitnessDrinks/Lumatype_Text_DrinksRemaining");
    bind(gui_Screen_Squad_SubsRemaining, "Screen_Squad_Ratings/Image_SubsRemaining/Lumatype_Text_SubsRemaining");
    bind(gui_Screen_Squad_Ratings_PanelSubs, "Screen_Squad_Ratings/Viewport_Mask/Content/Panel_Squad_Subs_B");
}

void bindTransfers()
{
    bind(gui_Screen_Transfers, "Screen_Transfers");
    bind(gui_Screen_Transfers_ScrollRect, "Screen_Transfers");
    bind(gui_Screen_Transfers_Content, "Screen_Transfers/Viewport_Mask/Content");
    bind(gui_Screen_Transfers_scrollBar, "Screen_Transfers_Scrollbar");
    bind(gui_Screen_Transfers_Title, "Screen_Transfers/GUITitle/Lumatype_Text");
    bind(gui_Screen_Transfers_PanelButtons, "Screen_Transfers/Panel_Buttons");
    bind(GUIDialogBox_Transfers, "GUIDialogBox_Transfers");
    bind(GUIDialogBox_Transfers_TextMain, "GUIDialogBox_Transfers/Lumatype_Text_Main");
    bind(GUIDialogBox_Transfers_TextCost, "GUIDialogBox_Transfers/Lumatype_Text_Cost");
    bind(GUIDialogBox_Transfers_Move, "GUIDialogBox_Transfers");
}

void bindPlayerCard()
{
    bind(gui_Screen_Player, "Screen_Player");
    bind(gui_Bar_Player, "Bar_Player");
    bind(gui_Bar_Player_Text, "Bar_Player/GUITitle/Lumatype_Text");
    bind(gui_Bar_Player_Transfer, "Bar_Player/Button_Player_Transfer");
    bind(gui_Bar_Player_Name, "Bar_Player_Name");
    bind(gui_Screen_Player_FirstName, "Bar_Player_Name/InputField_FirstName");
    bind(gui_Screen_Player_Surname, "Bar_Player_Name/InputField_Surname");
    bind(gui_Screen_Player_FinishEdit, "Bar_Player_Name/Image_FinishEdit");
    bind(gui_Screen_Player_Name_Text, "Lumatype_Text_Player_Name");
    bind(gui_Screen_Player_Club_Text, "Lumatype_Text_Player_Club");
    bind(gui_Bar_Player_Flag, "Image_Nationality");
    bind(gui_Bar_Player_Club_Flag, "Image_Country");
    bind(gui_Bar_Player_Quality, "Bar_Player_Quality");
    bind(gui_Screen_Player_Quality_Text, "Lumatype_Text_Player_Quality");
    bind(gui_BarStar_Player_Quality, "BarStar_Player_Quality");
    bind(gui_Screen_Player_Potential, "BarStar_Potential");
    bind(gui_Screen_Player_Shirt, "Player_Shirt");
    bind(gui_Screen_Player_Shirt_Pattern, "Player_Shirt_Pattern");
    bind(gui_Screen_Player_Shirt_Text, "Lumatype_Text_Player_Shirt");
    bind(gui_Screen_Player_Special, "Message_Special_Ability");
    bind(gui_Screen_Player_Special_Message, "Message_Special_Ability");
    bind(gui_Screen_Player_Special_Text, "Message_Special_Ability/Lumatype_Text");
    bind(gui_Screen_Player_Special_Icon, "Message_Special_Ability/Icon");
    bind(gui_Screen_Player_Value_Text, "Lumatype_Text_Player_Value");
    bind(gui_Screen_Player_Age_Text, "Lumatype_Text_Player_Age");
    bind(gui_Screen_Player_Wage_Text_L, "Lumatype_Text_Player_Wage_L");
    bind(gui_Screen_Player_Wage_Text, "Lumatype_Text_Player_Wage");
    bind(gui_Screen_Player_SquadStatus_Text, "Lumatype_Text_Player_SquadStatus");
    bind(gui_Screen_Player_Fitness_Text, "Lumatype_Text_Player_Fitness");
    bind(gui_Screen_Player_Potential_Text_L, "Lumatype_Text_Player_Potential_L");
    bind(gui_Screen_Player_App_Text, "Lumatype_Text_Player_App");
    bind(gui_Screen_Player_Conceded_Text, "Lumatype_Text_Player_Conceded");
    bind(gui_Screen_Player_Goals_Text, "Lumatype_Text_Player_Goals");
    bind(gui_Screen_Player_Asst_Text, "Lumatype_Text_Player_Assists");
    bind(gui_Screen_Player_MoM_Text, "Lumatype_Text_Player_MoM");
    bind(gui_Screen_Player_AvR_Text, "Lumatype_Text_Player_Rating");

    int number = 0;
    for (AbilitySlot& slot : gui_Screen_Player_Specials) {
        ++number;
        bind(slot.icon, fmt::format("Icon_Special_0{}", number));
        bind(slot.background, fmt::format("Icon_Special_0{}_bkg", number));
        bind(slot.button, fmt::format("Button_Special_0{}", number));
    }

    auto line = gui_Screen_Player_Attributes.begin();
    for (const char* name :
         {"Goalkeeping", "Tackling", "Passing", "Shooting", "Strength", "Dribbling", "Skill", "Speed"}) {
        bind(line->bar, fmt::format("GUIBar_{}", name));
        bind(line->arrow, fmt::format("GUIArrow_{}", name));
        ++line;
    }
}

void bindTactics()
{
    bind(gui_Screen_Tactics, "Screen_Tactics");
    bind(gui_Screen_Tactics_Choose, "Button_Tactics_Formation");
    bind(gui_Screen_Tactics_Choose_Button, "Button_Tactics_Formation");
    bind(gui_Bar_Formation, "Bar_Formation");
    bind(gui_Formation_Move, "Bar_Formation");
    bind(gui_Formation_Buttons, "Bar_Formation");
    bind(gui_Screen_Tactics_Background, "Tactics_Background");
    bind(gui_Screen_Tactics_Positions, "Positions_Player");
}

}

void bindSquadScreens()
{
    bindSquad();
    bindRatings();
    bindTransfers();
    bindPlayerCard();
    bindTactics();
}

}
