#pragma once

#include "screens/handles.h"

namespace GUI_Manager {

/// Where the user's side stands after a stage of the tournament, and the score when the career is over.
inline Ref<ui::Image> gui_Screen_Tournament_Message;
inline Ref<ui::Text> gui_Screen_Tournament_Message_Text;
inline Ref<ui::Text> gui_Screen_Tournament_Score_Text;

/// The end of a league season: its lines and its button.
inline Ref<ui::Image> gui_Screen_Match_EndSeason;
inline Ref<GUIMessageScrollList_Script> gui_Screen_Match_EndSeason_MessageScrollList;
inline Ref<GUIMove_Script> gui_Screen_Match_EndSeason_Button_Move;

/// The start of a league season: its lines and its button.
inline Ref<ui::Image> gui_Screen_Match_StartSeason;
inline Ref<GUIMessageScrollList_Script> gui_Screen_Match_StartSeason_MessageScrollList;
inline Ref<GUIMove_Script> gui_Screen_Match_StartSeason_Button_Move;

/// Opens the stage message; at a career's end it also settles the best score.
void Screen_Tournament_Message();
/// Opens the season's end and books prize money and wages, once a season.
void screen_Match_EndSeason();
/// Opens the season's start and books the television money, once a season.
void screen_Match_StartSeason();

}
