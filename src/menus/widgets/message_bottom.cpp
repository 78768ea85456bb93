/*
 * Keeps notices in a shared queue and shows the front one on the strip. `addMessage` only appends,
 * and `Update` copies the front entry to the strip, counts its time down and removes it.
 */
#include "menus/widgets/message_bottom.h"

#include "engine/core/clocks.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "screens/notices.h"
#include "screens/visibility.h"
#include "shell/globals/global_colors.h"
#include "shell/globals/global_vars.h"

using namespace GUI_Manager;
using Soccer::messageBottom_Queue;

void GUIMessage_Bottom_Script::addMessage(std::string text, float duration, bool forced, bool effect,
                                          std::optional<Color> color_bkg, std::optional<Color> color_text)
{
    if (forced)
        clearAllMessages();
    // Default colours are looked up now, so a notice keeps them if the scheme changes while it
    // waits.
    messageBottom_Queue.push_back({std::move(text), duration, effect, color_text.value_or(Game_GlobalVar::FontColor),
                                   color_bkg.value_or(Game_GlobalVar::ColorDefault)});
}

void GUIMessage_Bottom_Script::clearAllMessages()
{
    messageBottom_Queue.clear();
    hide(gui_Message_Bottom_ParticleSystem);
}

void GUIMessage_Bottom_Script::Update()
{
    // A pause hides the strip and also stops the countdown, as `Update` returns before it.
    const bool hasNotice = !messageBottom_Queue.empty() && !Game_GlobalVar::gamePaused;
    setActive(gui_Message_Bottom, hasNotice);
    if (!hasNotice)
        return;

    GUIMessage_Bottom_Script& head = messageBottom_Queue.front();
    gui_Message_Bottom->color = head.color_bkg;
    gui_Message_Bottom_Text->color = head.color_text;
    gui_Message_Bottom_Text->text = head.text;
    if (head.effect)
        show(gui_Message_Bottom_ParticleSystem);

    // With another notice waiting, one of 1 second is gone after half a second.
    head.duration -= clocks::frameTime() * (messageBottom_Queue.size() > 1 ? 2 : 1);
    if (head.duration <= 0) {
        // `head` refers into the queue and must not be used after this.
        messageBottom_Queue.erase(messageBottom_Queue.begin());
        hide(gui_Message_Bottom_ParticleSystem);
    }
}
