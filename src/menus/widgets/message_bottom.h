#pragma once

#include "engine/core/color.h"

#include <optional>
#include <string>
#include <vector>

/// One short notice for the strip at the bottom of the screen.
struct GUIMessage_Bottom_Script {
    std::string text;
    float duration = 0;  ///< Seconds left to show it.
    bool effect = false; ///< The strip sparkles while it shows.
    Color color_text;
    Color color_bkg;

    /// Queues a notice; a forced one replaces all others.
    static void addMessage(std::string text, float duration = 1, bool forced = false, bool effect = false,
                           std::optional<Color> color_bkg = {}, std::optional<Color> color_text = {});
    static void clearAllMessages();
    /// Once a frame: shows the first notice, for half as long while others wait, and none during a pause.
    static void Update();
};

namespace Soccer {

/// The notice on show comes first.
inline std::vector<GUIMessage_Bottom_Script> messageBottom_Queue;

}
