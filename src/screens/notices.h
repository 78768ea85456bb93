#pragma once

#include "screens/handles.h"

#include <string>
#include <string_view>

namespace GUI_Manager {

/// The strip that shows the queue of bottom messages, and the object of its sparkle.
inline Ref<ui::Image> gui_Message_Bottom;
inline Ref<ui::Text> gui_Message_Bottom_Text;
inline Ref<Object> gui_Message_Bottom_ParticleSystem;

/// "Please wait".
inline Ref<ui::Image> Message_Wait;
inline Ref<ui::Text> Message_Wait_Text;
inline Ref<GUIMove_Script> Message_Wait_Move;

/// A tip: its heading and its text.
inline Ref<ui::Image> Message_Tip;
inline Ref<ui::Text> Message_Tip_Text_01;
inline Ref<ui::Text> Message_Tip_Text_02;
inline Ref<GUIMove_Script> Message_Tip_Move;

/// A completed achievement.
inline Ref<ui::Image> Message_Achievement;
inline Ref<ui::Text> Message_Achievement_Text_01;
inline Ref<ui::Text> Message_Achievement_Text_02;
inline Ref<ui::Text> Message_Achievement_Text_03;
inline Ref<GUIMove_Script> Message_Achievement_Move;

/// Why something was refused.
inline Ref<ui::Image> Message_Warning;
inline Ref<ui::Text> Message_Warning_Text;
inline Ref<GUIMove_Script> Message_Warning_Move;

/// Two notices that stay up across a change of screen; the second names an amount.
inline Ref<ui::Image> Message_NoClear;
inline Ref<ui::Text> Message_NoClear_Text;
inline Ref<GUIMove_Script> Message_NoClear_Move;
inline Ref<ui::Image> Message_NoClear_Cash;
inline Ref<ui::Text> Message_NoClear_Cash_Text;
inline Ref<ui::Text> Message_NoClear_Cash_TextCash;
inline Ref<GUIMove_Script> Message_NoClear_Cash_Move;

/// The two-player match's notices.
inline Ref<ui::Image> Message_MP_WifiOnly;
inline Ref<GUIMove_Script> Message_MP_WifiOnly_Move;
inline Ref<ui::Image> Message_MP_Wait;
inline Ref<GUIMove_Script> Message_MP_Wait_Move;
inline Ref<ui::Image> Message_MP_Join;
inline Ref<GUIMove_Script> Message_MP_Join_Move;
inline bool Message_MP_WifiOnly_shown = false;
inline float Message_MP_Wait_time = 0;

/// Slides a panel in, to leave by itself after so many seconds; the second first writes its text.
void showBriefly(const Ref<GUIMove_Script>& panel, float seconds);
void showBriefly(const Ref<GUIMove_Script>& panel, const Ref<ui::Text>& label, std::string text, float seconds);

/// Shows "please wait" for a second, above the text of `key` if one is given.
void message_PleaseWait(std::string_view key);
/// Shows the text of `key` as a warning for a second.
void message_Warning(std::string_view key);

}
