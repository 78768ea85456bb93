/*
 * Fills the global font pointers once at the start, then compares the three distance-field fonts
 * with their last announced values on every call. A difference raises one event per font, so a
 * frame in which all three change raises three. The `_prev` pointers carry the state between
 * calls.
 */
#include "engine/text/font.h"
#include "screens/frame/steps.h"
#include "shell/events.h"
#include "shell/globals/global_fonts.h"
#include "shell/helpers/lettering.h"

namespace GUI_Manager::step {
namespace {

using namespace Game_GlobalVar;

void checkAccents(const Font* font, std::string_view fontName)
{
    for (const char32_t character : {U'á', U'ó'}) {
        // A font that was not found is skipped, because the call needs a reference.
        if (font)
            Game_GlobalFunc::fontHasCharacter(*font, character, fontName);
    }
}

void announceIfChanged(const Font* font, const Font*& announced)
{
    if (font == announced)
        return;

    // `announced` refers to the caller's `_prev` global, so this is what stops the event from
    // repeating next frame. It is set before the broadcast, so a listener that checks again finds
    // nothing new.
    announced = font;
    Event_Manager::Broadcast_FontChanged();
}

}

void loadFonts()
{
    LUM_FontPrimary = fonts::find("Fonts/BebasNeue SDF");
    LUM_FontSecondary = fonts::find("Fonts/LeagueGothic-Regular SDF");
    LUM_FontTitle = fonts::find("Fonts/Retro Stereo Wide SDF");

    FontPrimary_Pastel = fonts::find("Fonts/BebasNeue");
    FontPrimary_Default = fonts::find("Fonts/BOMBARD_");
    FontPrimary_Twine = fonts::find("Fonts/upheavtt");
    FontSecondary_Pastel = fonts::find("Fonts/LeagueGothic-Regular");
    FontSecondary_Default = fonts::find("Fonts/college");
    FontSecondary_Twine = fonts::find("Fonts/joystix monospace");

    // These styles have no file of their own and share the standard font.
    font = FontPrimary = FontSecondary = fonts::standard();
    FontPrimary_Blocky = FontPrimary_Sporty = FontPrimary_Pro = FontPrimary_Japan = font;
    FontSecondary_Blocky = FontSecondary_Sporty = FontSecondary_Pro = FontSecondary_Japan = font;

    checkAccents(FontPrimary_Pastel, "BebasNeue");
    checkAccents(FontSecondary_Pastel, "LeagueGothic-Regular");
}

void announceFontChanges()
{
    announceIfChanged(LUM_FontPrimary, LUM_FontPrimary_prev);
    announceIfChanged(LUM_FontSecondary, LUM_FontSecondary_prev);
    announceIfChanged(LUM_FontTitle, LUM_FontTitle_prev);
}

}
