#pragma once

#include "engine/core/color.h"
#include "screens/handles.h"
#include "shell/helpers/easing.h"

namespace GUI_Manager {

/// The score, with the aggregate that shows in the second leg of a tie. The match writes the texts.
inline Ref<ui::Image> guiBarScoreboard;
inline Ref<ui::Text> Score_Home_text;
inline Ref<ui::Text> Score_Away_text;
inline Ref<ui::Text> Score_TeamHome_text;
inline Ref<ui::Text> Score_TeamAway_text;
inline Ref<ui::Image> Score_Aggregate;
inline Ref<ui::Text> Score_Aggregate_Home_text;
inline Ref<ui::Text> Score_Aggregate_Away_text;
/// A small shirt beside each name, in the colour that the side wears on the pitch.
inline Ref<ui::Image> Score_Home_Kit;
inline Ref<ui::Image> Score_Away_Kit;

/// The clock.
inline Ref<ui::Image> guiBarTime;
inline Ref<ui::Text> Time_played_text;

/// The bonus earned so far in this match, which counts up.
inline Ref<ui::Image> gui_Message_Top;
inline Ref<ui::Text> gui_Message_Top_MatchBonus_Text;
inline Ref<ui::Text> gui_Message_Top_MatchBonusCash_Text;
inline Game_GlobalFunc::Lerp gui_Message_Top_MatchBonusCash;

/// The screen's darkened edge, and each side's glow of morale, with their colours at rest.
inline Ref<ui::RawImage> guiVignette;
inline Ref<ui::RawImage> guiVignette_Morale_Player;
inline Ref<ui::RawImage> guiVignette_Morale_Opponent;
inline Color guiVignette_alpha_init;
inline Color guiVignette_Morale_alpha_init;

/// The mark that shows during a replay.
inline Ref<ui::Image> gui_Symbol_Replay;

/// The power of the swipe being made, shown beside the footballer on the ball.
inline Ref<GUIBar_Power_Script> GUIBar_Power_Kick;
/// Keeps that bar on the user's ball carrier, and drops the power when there is none or the game is paused.
void updatePowerBar_Kick();

}
