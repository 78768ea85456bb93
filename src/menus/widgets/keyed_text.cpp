/*
 * Compares the language setting with the last one seen and looks the wording up only when they
 * differ.
 */
#include "menus/widgets/keyed_text.h"

#include "engine/core/objects/object.h"
#include "engine/ui/graphics/text.h"
#include "shell/save/save_settings.h"
#include "shell/texts/strings.h"

void KeyedText::refresh(ui::Text* text, std::string_view key)
{
    if (isSet_ && language_prev == Soccer::saveSettings.setting_Language)
        return;
    // Noted even without a text or key, so one supplied later waits for the next change of
    // language.
    isSet_ = true;
    language_prev = Soccer::saveSettings.setting_Language;
    if (text && !key.empty())
        text->text = Strings::getString(key, text->object().parent());
}
