#pragma once

#include "screens/handles.h"
#include "shell/enums.h"

#include <string>

struct Team;

namespace GUI_Manager {

/// The league career's choice: its three steps, and the buttons of each.
inline Ref<ui::Image> gui_Screen_ChooseTeam;
inline Ref<ui::ScrollView> gui_Screen_ChooseTeam_scrollRect;
inline Ref<ui::ScrollBar> gui_Screen_ChooseTeam_scrollBar;
inline Ref<ui::Text> gui_Screen_ChooseTeam_Title;
inline Ref<ui::Image> gui_Screen_ChooseTeam_Back;
inline Ref<ui::Image> gui_Screen_ChooseTeam_Country;
inline ButtonGroup gui_Screen_ChooseTeam_Country_Buttons;
inline Ref<ui::Image> gui_Screen_ChooseTeam_League;
inline ButtonGroup gui_Screen_ChooseTeam_League_Buttons;
inline Ref<ui::Image> gui_Screen_ChooseTeam_Team;
inline ButtonGroup gui_Screen_ChooseTeam_Team_Buttons;

/// What has been chosen there: the tier and the club count from 1, and 0 is none.
inline s_Country ChosenCountry = s_Country::NONE;
inline int ChosenLeague = 0;
inline int ChosenTeam = 0;

/// The tournament's choice, over the globe: its four panels, and the buttons of each.
inline Ref<ui::Image> gui_Screen_ChooseTeamEarth;
inline Ref<ui::Text> gui_Screen_ChooseTeamEarth_Title;
inline Ref<ui::Image> gui_Screen_ChooseTeam_QuickStart_ZN;
inline ButtonGroup gui_Screen_ChooseTeam_QuickStart_ZN_Buttons;
inline Ref<ui::Image> gui_Screen_ChooseTeam_Start_ZN;
inline ButtonGroup gui_Screen_ChooseTeam_Start_ZN_Buttons;
inline Ref<ui::Image> gui_Screen_ChooseTeam_Continent_ZN;
inline ButtonGroup gui_Screen_ChooseTeam_Continent_ZN_Buttons;
inline Ref<ui::Image> gui_Screen_ChooseTeam_Team_ZN;
/// Empty until `init_ChooseTeam_Team_ZN_Buttons` has copied them from the template, which the scene sets.
inline ButtonGroup gui_Screen_ChooseTeam_Team_ZN_Buttons;
inline Ref<Object> Prefab_Button_TeamZN;
/// The nations on show are too many for one column beside the globe.
inline bool hasSeveralNationColumns = false;
/// The shares of their panel that those buttons leave free on each side, below and above.
inline constexpr float nationGridSide = 0.05f, nationGridBottom = 0.2f, nationGridTop = 0.25f;
/// How much further each reaches into the gaps of the grid, which widen when the screen is turned.
inline constexpr float turnedNationOverhang = 16;
/// The quality and the formation of the national team that was tapped.
inline Ref<GUIBar_Star_Script> gui_Screen_ChooseTeam_Team_ZN_BarStar;
inline Ref<ui::Text> gui_Screen_ChooseTeam_Team_ZN_Text;

/// -1 undecided, 0 a quick start, 1 the user's own choice.
inline int ChooseQuickStart = -1;
inline constexpr int startAtFinals = 1;
inline constexpr int startInQualifying = 2;
/// One of those two, or 0 while undecided. A `_prev` is the value after the press before.
inline int ChosenStartFinals_ZN = 0;
inline int ChosenStartFinals_ZN_prev = -1;
inline s_Country ChosenContinent_ZN = s_Country::NONE;
inline s_Country ChosenContinent_ZN_prev = s_Country::NONE;
/// The national team's id.
inline std::string ChosenTeam_ZN;

/// Shows the step of the league career's choice that belongs to the game state.
void screen_ChooseTeam();
/// The same for the tournament.
void screen_ChooseTeam_Zenith();
/// Makes the 55 national-team buttons, once.
void init_ChooseTeam_Team_ZN_Buttons();
/// Fills and lays out those buttons for these team ids.
void show_ChooseTeam_Team_ZN_Buttons(const std::vector<std::string>& teams);
/// Puts the team's name into the title, above its stars and formation; null hides those two.
void describeNationalTeam(const Team* team);

}
