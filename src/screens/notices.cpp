/*
 * Shows short notices by writing a label, sliding its panel in and setting the time after which it
 * leaves. Both messages here pass through the same two helpers.
 */
#include "screens/notices.h"

#include "engine/ui/graphics/text.h"
#include "menus/widgets/move.h"
#include "shell/texts/strings.h"

namespace GUI_Manager {

using Strings::getString;

void showBriefly(const Ref<GUIMove_Script>& panel, float seconds)
{
    if (!panel)
        return;

    panel->Move(true);
    panel->WaitThenExit(seconds);
}

void showBriefly(const Ref<GUIMove_Script>& panel, const Ref<ui::Text>& label, std::string text, float seconds)
{
    // Label and panel are checked separately, so a missing label does not keep the panel from
    // showing.
    if (label)
        label->text = std::move(text);
    showBriefly(panel, seconds);
}

void message_PleaseWait(std::string_view key)
{
    const std::string& wait = getString("S_GUI_Wait");
    // An empty key leaves out the line break and the second text.
    showBriefly(Message_Wait_Move, Message_Wait_Text, key.empty() ? wait : wait + "\n" + getString(key), 1);
}

void message_Warning(std::string_view key)
{
    showBriefly(Message_Warning_Move, Message_Warning_Text, getString("S_Message_Warning") + " - " + getString(key), 1);
}

}
