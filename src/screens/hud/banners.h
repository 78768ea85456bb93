#pragma once

#include "screens/handles.h"

#include <string_view>

namespace GUI_Manager {

/// The one-line banner: practice, kick-off, goal, full time. Its exit raises the panels' exit signal.
inline Ref<ui::Image> Message_Match;
inline Ref<ui::Text> Message_Match_Text;
inline Ref<GUIMove_Script> Message_Match_Move;
/// The banner between two periods.
inline Ref<ui::Image> Message_HalfTime;
inline Ref<ui::Text> Message_HalfTime_Text;
inline Ref<GUIMove_Script> Message_HalfTime_Move;

/// Who scored the last goal and who set it up.
inline Ref<ui::Image> Message_Scorer;
inline Ref<ui::Text> Message_Scorer_Text;
inline Ref<ui::Text> Message_Assister_Text;
inline Ref<GUIMove_Script> Message_Scorer_Move;

/// The faces that greet a goal.
inline Ref<GUISwap_Script> Emoji_Happy;
inline Ref<GUISwap_Script> Emoji_Sad;
inline Ref<GUISwap_Script> Emoji_Shades;
inline Ref<GUISwap_Script> Emoji_Sunglasses;
inline Ref<GUISwap_Script> Emoji_Cheeky;

/// Each slides its banner in; it leaves by itself.
void message_Match_Practice();
void message_Match_PracticeGoal();
/// Play waits until this one has left.
void message_Match_KickOff();
void message_Match_Over();
/// `key` is the text key of the period that has ended.
void message_Match_HalfTime(std::string_view key);
/// The banner with the new score, the scorer's panel and a face, by `Soccer::KickOff`.
void message_Match_Scorer();

}
