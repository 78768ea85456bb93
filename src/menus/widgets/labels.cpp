/*
 * Applies the current language, fonts and colours to texts. Most widgets here compare or reapply
 * the settings in every frame, while `GUIFont_TextMesh_Script` waits for events. Sizes are worked
 * out from the one found at start, and colours are settled before the outlines and backgrounds
 * that depend on them.
 */
#include "menus/widgets/labels.h"

#include "engine/core/objects/stage.h"
#include "engine/text/unicode.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "shell/events.h"
#include "shell/globals/global_colors.h"
#include "shell/globals/global_fonts.h"
#include "shell/helpers/colors.h"
#include "shell/save/save_settings.h"
#include "shell/texts/strings.h"

using namespace Game_GlobalVar;

namespace {

constexpr float clashingCloseness = 0.3f;
constexpr ui::Outline usualOutline{false, ColorFontOutline, 2};

// Only the languages whose rules differ from the general ones.
std::string_view languageTag(g_Localization language)
{
    switch (language) {
    case g_Localization::CHINESE_TRADITIONAL: return "zh_TW";
    case g_Localization::CHINESE_SIMPLIFIED: return "zh";
    case g_Localization::JAPANESE: return "ja";
    case g_Localization::KOREAN: return "ko";
    case g_Localization::GREEK: return "el";
    case g_Localization::TURKISH: return "tr";
    case g_Localization::VIETNAMESE: return "vi";
    default: return "en";
    }
}

}

void GUILabel_Script::start()
{
    text = object().get<ui::Text>();
    update();
}

void GUILabel_Script::update()
{
    label_.refresh(text.get(), text_string_tournament.empty() ? text_string : text_string_tournament);
}

// A text fits itself to its room whenever either changes, so only the font needs keeping.
void GUIFont_TextMesh_Script::CheckFont()
{
    // `use_title` wins over `use_primary`. If the chosen font is null, the text keeps the one it
    // has.
    const Font* wanted = use_title ? LUM_FontTitle : use_primary ? LUM_FontPrimary : LUM_FontSecondary;
    if (ui::Text* text = object().tryGet<ui::Text>(); text && wanted)
        text->style.font = wanted;
}

void GUIFont_TextMesh_Script::onEnable()
{
    // Subscribed under `this`, which is how `onDisable` finds the entries again; the callbacks
    // hold `this` and must not outlive it.
    for (Event* event : {&Event_Manager::FontChanged, &Event_Manager::LanguageChanged})
        event->subscribe(this, [this] { CheckFont(); });
    // Catches up on changes that happened while it was disabled.
    CheckFont();
}

void GUIFont_TextMesh_Script::onDisable()
{
    Event_Manager::FontChanged.unsubscribe(this);
    Event_Manager::LanguageChanged.unsubscribe(this);
}

void GUIFont_Script::start()
{
    text = stage::componentOf<ui::Text>(object());
    // Colour and size are read before `update` first overwrites them. Multiplying the current size
    // instead would make it shrink or grow further with every frame.
    editorFontColor = text->color;
    fontSize_Init = text->style.size;
    if (!forceOutline)
        text->outline = usualOutline;

    // The bar is a child of the parent, beside this object, and may be missing; then only the
    // parent's colour is compared.
    parentImage = object().parent() ? object().parent()->get<ui::Image>() : nullptr;
    if (const Ref<Object> bar = parentImage ? parentImage->object().tryChild("Bar") : nullptr)
        barImage = bar->get<ui::Image>();
}

void GUIFont_Script::update()
{
    text->style.font = useSecondaryFont ? FontSecondary : FontPrimary;
    // The size is cut to a whole number: 30 times 0.85 is 25.5 and gives 25.
    text->style.size =
        std::trunc(fontSize_Init * (useSecondaryFont ? FontSecondary_SizeMultiplier : FontPrimary_SizeMultiplier));
    // A forced `ColorNull` counts as not set. A real forced colour is used as it is, even if it is
    // close to the background.
    if (!keepColor)
        text->color = forceColor && *forceColor != ColorNull ? *forceColor : checkFontColors(wantedColor());
    if (forceAlpha)
        text->color.a = *forceAlpha;
    // Comes after the colour is final, since text in `ColorFontAlt` goes without an outline unless
    // it is forced.
    text->outline.isOn =
        forceOutline || (FontOutline && !Game_GlobalFunc::ColorsAreSame(text->color, ColorFontAlt, true));
}

Color GUIFont_Script::wantedColor() const
{
    if (forceDefaultFontColor)
        return ColorFont;
    return forceEditorFontColor ? editorFontColor : useSecondaryColor ? FontAltColor : FontColor;
}

Color GUIFont_Script::checkFontColors(Color wanted) const
{
    // The bar is checked before the parent, and the first clash decides. The replacement is
    // `FontAltColor`, unless the ground has exactly that colour.
    for (const ui::Image* ground : {barImage.get(), parentImage.get()}) {
        if (ground && Game_GlobalFunc::ColorsAreSimilar(wanted, ground->color, clashingCloseness))
            return ground->color == FontAltColor ? FontColor : FontAltColor;
    }
    return wanted;
}

GUIText_Script::GUIText_Script() : color_bkg(ColorPrimary) {}

void GUIText_Script::start()
{
    GUIText = stage::componentOf<ui::Image>(object());
    GUIText->setEnabled(true);
    gText = object().getBelow<ui::Text>();
    gText->outline = usualOutline;
    fontSize_Init = gText->style.size;
}

void GUIText_Script::update()
{
    // Changes made while the group is transparent are taken up once it shows again.
    if (canvasGroup && canvasGroup->alpha <= 0)
        return;
    if (!textString.empty())
        text = Strings::getString(textString);
    if (!text.empty())
        gText->text = text;

    // Acts only when `visible` has changed. A text that appears sets the background to
    // `visible_bkg`; one that vanishes takes the background along only if `visible_bkg` is set,
    // and otherwise leaves it alone.
    if (gText->isEnabled() != visible) {
        gText->setEnabled(visible);
        if (visible || visible_bkg)
            GUIText->setEnabled(visible && visible_bkg);
    }
    gText->style.font = FontPrimary;
    gText->style.size = std::trunc(fontSize_Init * FontPrimary_SizeMultiplier);
    gText->color = FontColor;
    gText->outline.isOn = FontOutline;
    paintBackground();
}

void GUIText_Script::paintBackground()
{
    Color& ground = GUIText->color;
    // A fully transparent background is left out, because the new colour would bring its own alpha
    // and make it appear.
    if (ground.a > 0)
        ground = useColorScheme ? ColorPrimary : useColorSchemeReversed ? ColorSecondary : color_bkg;
    // Needs the text colour set just before in `update`: text in the secondary colour would vanish
    // on a secondary background.
    if (!useColorScheme && useColorSchemeReversed && ground == gText->color)
        ground = ColorTertiary;
    // Comes last, so a highlight beats the scheme and also colours a transparent background.
    if (color_bkg == ColorHighlight)
        ground = color_bkg;
}

void GUILanguage_Script::update()
{
    // After the exchange `language_prev` already holds the new language, which is the one passed
    // on. Starting from `NONE` makes the first real setting count as a change.
    if (std::exchange(language_prev, Soccer::saveSettings.setting_Language) != Soccer::saveSettings.setting_Language)
        unicode::setLanguage(languageTag(language_prev));
}
