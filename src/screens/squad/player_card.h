#pragma once

#include "screens/handles.h"

#include <array>

namespace Soccer {

/// The member whose row was tapped last, and whether the card has been opened for that tap.
inline MemberPtr selectedPlayer;
inline bool selectedPlayer_init = false;

}

namespace GUI_Manager {

/// The card, and the bar that replaces the top bar above it.
inline Ref<ui::Image> gui_Screen_Player;
inline Ref<ui::Image> gui_Bar_Player;
inline Ref<ui::Text> gui_Bar_Player_Text;
inline Ref<GUIButton_Script> gui_Bar_Player_Transfer;

/// Name and club, and the fields in which the name is edited.
inline Ref<ui::Image> gui_Bar_Player_Name;
inline Ref<ui::InputField> gui_Screen_Player_FirstName;
inline Ref<ui::InputField> gui_Screen_Player_Surname;
inline Ref<ui::Image> gui_Screen_Player_FinishEdit;
inline Ref<ui::Text> gui_Screen_Player_Name_Text;
inline Ref<ui::Text> gui_Screen_Player_Club_Text;
inline Ref<ui::Image> gui_Bar_Player_Flag;
inline Ref<ui::Image> gui_Bar_Player_Club_Flag;

/// Quality and potential.
inline Ref<ui::Image> gui_Bar_Player_Quality;
inline Ref<ui::Text> gui_Screen_Player_Quality_Text;
inline Ref<GUIBar_Star_Script> gui_BarStar_Player_Quality;
inline Ref<GUIBar_Star_Script> gui_Screen_Player_Potential;

/// The shirt with its number.
inline Ref<ui::Image> gui_Screen_Player_Shirt;
inline Ref<Shirt> gui_Screen_Player_Shirt_Pattern;
inline Ref<ui::Text> gui_Screen_Player_Shirt_Text;

/// One of the five places for a special ability.
struct AbilitySlot {
    Ref<ui::Image> icon;
    Ref<ui::Image> background;
    Ref<GUIButton_Script> button;
};
inline std::array<AbilitySlot, 5> gui_Screen_Player_Specials;

/// The panel that explains an ability or an attribute.
inline Ref<ui::Image> gui_Screen_Player_Special;
inline Ref<GUIMove_Script> gui_Screen_Player_Special_Message;
inline Ref<ui::Text> gui_Screen_Player_Special_Text;
inline Ref<ui::Image> gui_Screen_Player_Special_Icon;

/// An attribute's bar, and the arrow that compares it with the season's start.
struct AttributeLine {
    Ref<GUIBar_Script> bar;
    Ref<GUIArrow_Script> arrow;
};
/// Goalkeeping, tackling, passing, shooting, strength, dribbling, skill, speed.
inline std::array<AttributeLine, 8> gui_Screen_Player_Attributes;

/// The facts; a name that ends in `_L` is a label.
inline Ref<ui::Text> gui_Screen_Player_Value_Text;
inline Ref<ui::Text> gui_Screen_Player_Age_Text;
inline Ref<ui::Text> gui_Screen_Player_Wage_Text_L;
inline Ref<ui::Text> gui_Screen_Player_Wage_Text;
inline Ref<ui::Text> gui_Screen_Player_SquadStatus_Text;
inline Ref<ui::Text> gui_Screen_Player_Fitness_Text;
inline Ref<ui::Text> gui_Screen_Player_Potential_Text_L;

/// The season's figures.
inline Ref<ui::Text> gui_Screen_Player_App_Text;
inline Ref<ui::Text> gui_Screen_Player_Conceded_Text;
inline Ref<ui::Text> gui_Screen_Player_Goals_Text;
inline Ref<ui::Text> gui_Screen_Player_Asst_Text;
inline Ref<ui::Text> gui_Screen_Player_MoM_Text;
inline Ref<ui::Text> gui_Screen_Player_AvR_Text;

/// Opens the card of `Soccer::selectedPlayer`; the caller has cleared the screens.
void screen_Player();
/// Shows the fields in which his name is edited, filled with the last edit, or else his name and club.
void showPlayerNameEdit(bool isOpen);

}
