/*
 * Ties the handles of the squad, ratings, transfers, player card and tactics screens to named
 * objects. bindSquadScreens calls one helper per screen, and the helpers pass fixed handle and
 * path pairs to attach. The player card goes further: it calls two more helpers that walk
 * collections and build the object names from a running number or from an attribute's name. The
 * handles are shared with the code that fills and moves these screens, so they have to be bound
 * before that code uses them.
 */
#include "engine/render/renderer.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "menus/widgets/bars.h"
#include "menus/widgets/button.h"
#include "menus/widgets/move.h"
#include "presentation/shapes/shirt.h"
#include "screens/registry/binding.h"
#include "screens/squad/ability_icons.h"
#include "screens/squad/player_card.h"
#include "screens/squad/ratings_screen.h"
#include "screens/squad/squad_screen.h"
#include "screens/squad/tactics_screen.h"
#include "screens/squad/transfers_screen.h"

namespace registry {
namespace {

using namespace GUI_Manager;

// The screen is its own scroll view, so two handles share Screen_Squad. The rows that scroll lie
// under Viewport_Mask/Content, while title, buttons and stars are outside that mask.
void bindSquad()
{
    attach(gui_Screen_Squad, "Screen_Squad");
    attach(gui_Screen_Squad_ScrollRect, "Screen_Squad");
    attach(gui_Screen_Squad_Content, "Screen_Squad/Viewport_Mask/Content");
    // The scroll bar is a separate object next to the screen, so a handle on the screen does not
    // cover it.
    attach(gui_Screen_Squad_scrollBar, "Screen_Squad_Scrollbar");
    attach(gui_Screen_Squad_Title, "Screen_Squad/GUITitle/Lumatype_Text");
    attach(gui_Screen_Squad_PanelButtons, "Screen_Squad/Panel_Buttons");
    attach(gui_Screen_Squad_PanelButtons_Horiz, "Screen_Squad/Panel_Buttons_Horiz");
    attach(gui_BarStar_Squad, "Screen_Squad/GUIBar_Star_Squad");
    attach(gui_Screen_Squad_FitnessDrinks, "Screen_Squad/Image_FitnessDrinks/Lumatype_Text_DrinksRemaining");
    attach(gui_Screen_Squad_PanelSubs, "Screen_Squad/Viewport_Mask/Content/Panel_Squad_Subs_B");
    attach(gui_Screen_Squad_PanelReserves, "Screen_Squad/Viewport_Mask/Content/Panel_Squad_Reserves_B");
}

// Built like the squad screen, but it binds no reserves panel and adds the count of substitutions
// left.
void bindRatings()
{
    attach(gui_Screen_Squad_Ratings, "Screen_Squad_Ratings");
    attach(gui_Screen_Squad_Ratings_ScrollRect, "Screen_Squad_Ratings");
    attach(gui_Screen_Squad_Ratings_Content, "Screen_Squad_Ratings/Viewport_Mask/Content");
    attach(gui_Screen_Squad_Ratings_scrollBar, "Screen_Squad_Ratings_Scrollbar");
    attach(gui_Screen_Squad_Ratings_Title, "Screen_Squad_Ratings/GUITitle/Lumatype_Text");
    attach(gui_Screen_Squad_Ratings_PanelButtons, "Screen_Squad_Ratings/Panel_Buttons");
    attach(gui_BarStar_SquadRatings, "Screen_Squad_Ratings/GUIBar_Star_SquadRatings");
    attach(gui_Screen_Squad_Ratings_FitnessDrinks,
           "Screen_Squad_Ratings/Image_FitnessDrinks/Lumatype_Text_DrinksRemaining");
    // Despite the handle's name this text belongs to the ratings screen, not to Screen_Squad.
    attach(gui_Screen_Squad_SubsRemaining, "Screen_Squad_Ratings/Image_SubsRemaining/Lumatype_Text_SubsRemaining");
    // The squad screen has a panel of this same name; the screen at the start of the path is what
    // tells the two apart.
    attach(gui_Screen_Squad_Ratings_PanelSubs, "Screen_Squad_Ratings/Viewport_Mask/Content/Panel_Squad_Subs_B");
}

void bindTransfers()
{
    attach(gui_Screen_Transfers, "Screen_Transfers");
    attach(gui_Screen_Transfers_ScrollRect, "Screen_Transfers");
    attach(gui_Screen_Transfers_Content, "Screen_Transfers/Viewport_Mask/Content");
    attach(gui_Screen_Transfers_scrollBar, "Screen_Transfers_Scrollbar");
    attach(gui_Screen_Transfers_Title, "Screen_Transfers/GUITitle/Lumatype_Text");
    attach(gui_Screen_Transfers_PanelButtons, "Screen_Transfers/Panel_Buttons");
    // The dialog box is not a child of Screen_Transfers, so it has a path and a _Move handle of
    // its own.
    attach(GUIDialogBox_Transfers, "GUIDialogBox_Transfers");
    attach(GUIDialogBox_Transfers_TextMain, "GUIDialogBox_Transfers/Lumatype_Text_Main");
    attach(GUIDialogBox_Transfers_TextCost, "GUIDialogBox_Transfers/Lumatype_Text_Cost");
    attach(GUIDialogBox_Transfers_Move, "GUIDialogBox_Transfers");
}

// Names three objects per slot from its place in the collection, so the order of the slots decides
// which objects they get.
void bindAbilitySlots()
{
    int number = 0;
    for (AbilitySlot& slot : gui_Screen_Player_Specials) {
        // Raised before use, so the first slot is 1 and gets Icon_Special_01, Icon_Special_01_bkg
        // and Button_Special_01. The 0 is a fixed character, so a tenth slot would look for
        // Icon_Special_010.
        ++number;
        attach(slot.icon, fmt::format("Icon_Special_0{}", number));
        attach(slot.background, fmt::format("Icon_Special_0{}_bkg", number));
        attach(slot.button, fmt::format("Button_Special_0{}", number));
    }
}

// Walks the looks and the card's lines in step: the first look names the first line's bar and
// arrow, and so on. Reordering attributeLooks therefore changes which line an attribute lands on.
void bindAttributeLines()
{
    // This iterator is not checked against its end, so attributeLooks must not hold more entries
    // than there are lines. Lines beyond the last look stay unbound.
    auto line = gui_Screen_Player_Attributes.begin();
    for (const auto& [name, icon] : attributeLooks) {
        // The look's name goes into the object's name unchanged, so it has to match the spelling
        // used there. The look's icon is not needed for binding.
        attach(line->bar, fmt::format("GUIBar_{}", name));
        attach(line->arrow, fmt::format("GUIArrow_{}", name));
        ++line;
    }
}

// Many parts of the card are named without a parent, so their names alone must identify them.
// Handle and object names often differ, as with gui_Bar_Player_Flag and Image_Nationality, so one
// cannot be derived from the other.
void bindPlayerCard()
{
    attach(gui_Screen_Player, "Screen_Player");
    attach(gui_Bar_Player, "Bar_Player");
    attach(gui_Bar_Player_Text, "Bar_Player/GUITitle/Lumatype_Text");
    attach(gui_Bar_Player_Transfer, "Bar_Player/Button_Player_Transfer");
    attach(gui_Bar_Player_Name, "Bar_Player_Name");
    attach(gui_Screen_Player_FirstName, "Bar_Player_Name/InputField_FirstName");
    attach(gui_Screen_Player_Surname, "Bar_Player_Name/InputField_Surname");
    attach(gui_Screen_Player_FinishEdit, "Bar_Player_Name/Image_FinishEdit");
    attach(gui_Screen_Player_Name_Text, "Lumatype_Text_Player_Name");
    attach(gui_Screen_Player_Club_Text, "Lumatype_Text_Player_Club");
    attach(gui_Bar_Player_Flag, "Image_Nationality");
    attach(gui_Bar_Player_Club_Flag, "Image_Country");
    attach(gui_Bar_Player_Quality, "Bar_Player_Quality");
    attach(gui_Screen_Player_Quality_Text, "Lumatype_Text_Player_Quality");
    attach(gui_BarStar_Player_Quality, "BarStar_Player_Quality");
    attach(gui_Screen_Player_Potential, "BarStar_Potential");
    attach(gui_Screen_Player_Shirt, "Player_Shirt");
    attach(gui_Screen_Player_Shirt_Pattern, "Player_Shirt_Pattern");
    attach(gui_Screen_Player_Shirt_Text, "Lumatype_Text_Player_Shirt");
    // The panel serves two handles, and its text and icon are bound as children of the same path.
    attach(gui_Screen_Player_Special, "Message_Special_Ability");
    attach(gui_Screen_Player_Special_Message, "Message_Special_Ability");
    attach(gui_Screen_Player_Special_Text, "Message_Special_Ability/Lumatype_Text");
    attach(gui_Screen_Player_Special_Icon, "Message_Special_Ability/Icon");
    attach(gui_Screen_Player_Value_Text, "Lumatype_Text_Player_Value");
    attach(gui_Screen_Player_Age_Text, "Lumatype_Text_Player_Age");
    attach(gui_Screen_Player_Wage_Text_L, "Lumatype_Text_Player_Wage_L");
    attach(gui_Screen_Player_Wage_Text, "Lumatype_Text_Player_Wage");
    attach(gui_Screen_Player_SquadStatus_Text, "Lumatype_Text_Player_SquadStatus");
    attach(gui_Screen_Player_Fitness_Text, "Lumatype_Text_Player_Fitness");
    attach(gui_Screen_Player_Potential_Text_L, "Lumatype_Text_Player_Potential_L");
    attach(gui_Screen_Player_App_Text, "Lumatype_Text_Player_App");
    attach(gui_Screen_Player_Conceded_Text, "Lumatype_Text_Player_Conceded");
    attach(gui_Screen_Player_Goals_Text, "Lumatype_Text_Player_Goals");
    attach(gui_Screen_Player_Asst_Text, "Lumatype_Text_Player_Assists");
    attach(gui_Screen_Player_MoM_Text, "Lumatype_Text_Player_MoM");
    attach(gui_Screen_Player_AvR_Text, "Lumatype_Text_Player_Rating");
    // The ability slots and attribute lines are part of the card, so they are bound from here and
    // not from bindSquadScreens.
    bindAbilitySlots();
    bindAttributeLines();
}

// Bar_Formation takes three handles and the formation button two, so a rename touches several
// strings at once.
void bindTactics()
{
    attach(gui_Screen_Tactics, "Screen_Tactics");
    attach(gui_Screen_Tactics_Choose, "Button_Tactics_Formation");
    attach(gui_Screen_Tactics_Choose_Button, "Button_Tactics_Formation");
    attach(gui_Bar_Formation, "Bar_Formation");
    attach(gui_Formation_Move, "Bar_Formation");
    attach(gui_Formation_Buttons, "Bar_Formation");
    attach(gui_Screen_Tactics_Background, "Tactics_Background");
    attach(gui_Screen_Tactics_Positions, "Positions_Player");
}

}

// The one function here that other source files can call. The order of the calls is free, as no
// helper uses what another has bound.
void bindSquadScreens()
{
    bindSquad();
    bindRatings();
    bindTransfers();
    bindPlayerCard();
    bindTactics();
}

}
