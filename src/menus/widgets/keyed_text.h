#pragma once

#include "shell/enums.h"

#include <string_view>

namespace ui {
class Text;
}

/// Keeps a text in the language of the settings, without touching it between changes of language.
class KeyedText {
public:
    /// Gives `text` the wording of `key` on the first call and after each change. An empty key leaves it alone.
    void refresh(ui::Text* text, std::string_view key);

private:
    g_Localization language_prev = g_Localization::NONE;
    bool isSet_ = false;
};
