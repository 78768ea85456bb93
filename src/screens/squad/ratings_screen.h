#pragma once

#include "engine/core/maths.h"
#include "screens/handles.h"

class Row_Squad_Ratings_Script;

namespace GUI_Manager {

/// The match-day squad with its ratings.
inline Ref<ui::Image> gui_Screen_Squad_Ratings;
inline Ref<ui::ScrollView> gui_Screen_Squad_Ratings_ScrollRect;
inline Ref<ui::Image> gui_Screen_Squad_Ratings_Content;
inline Ref<ui::ScrollBar> gui_Screen_Squad_Ratings_scrollBar;
inline Ref<ui::Text> gui_Screen_Squad_Ratings_Title;
inline Ref<ui::Image> gui_Screen_Squad_Ratings_PanelButtons;
inline Ref<GUIBar_Star_Script> gui_BarStar_SquadRatings;
inline Ref<ui::Text> gui_Screen_Squad_Ratings_FitnessDrinks;
inline Ref<ui::Text> gui_Screen_Squad_SubsRemaining;
inline Ref<ui::Image> gui_Screen_Squad_Ratings_PanelSubs;
/// The lower (x) and upper (y) anchor at which the scene put the button panel.
inline Vec2 gui_Screen_Squad_Ratings_PanelButtons_AnchorY_init;

/// The rows' template, which the scene sets, their pool, and who is shown on each.
inline Ref<Object> Prefab_Row_Squad_Ratings_Script;
inline RowPool<Row_Squad_Ratings_Script> gui_Row_Squad_RatingsList;
using PlayerSelectRatingsRow = MemberRow<Row_Squad_Ratings_Script>;
inline std::vector<PlayerSelectRatingsRow> gui_Screen_Squad_Ratings_PlayerSelectRow;

/// The row whose card was asked for, until the manager's next step.
inline Ref<Row_Squad_Ratings_Script> RowSquadRatingsButton_Click;
inline bool RowSquadRatingsButton_Clicked = false;
/// A swap has its first row; it has both and waits to be carried out; their numbers from 1, or -1.
inline bool RowSquadRatingsSwap = false;
inline bool RowSquadRatingsSwapDo = false;
inline int RowSquadRatingsSwap_From = -1;
inline int RowSquadRatingsSwap_To = -1;

/// Opens the list, or draws it again; `showSubbed` includes those who were taken off.
void screen_Squad_Ratings(bool showSubbed);
/// Makes the rows, once.
void init_screen_Squad_Ratings_Rows();

}
