/*
 * Turns a button's state into what the user sees and can press. In each update applyVisibility
 * settles whether the button shows at all, showParts switches its children and showState colours
 * it and sets whether it answers. Whether the background image is enabled decides if the last two
 * run, so a hidden button costs little and ignores plain state changes. Other code drives it by
 * writing state, directly or through the static helpers, which work on a group of buttons.
 */
#include "menus/widgets/button.h"

#include "engine/core/objects/stage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "menus/widgets/painters.h"
#include "screens/bars.h"
#include "shell/globals/game_settings.h"
#include "shell/globals/global_colors.h"
#include "shell/globals/global_vars.h"
#include "shell/helpers/easing.h"

#include <charconv>

using enum g_ButtonState;

namespace {

template <class Part>
Ref<Part> optionalPart(const Object& button, std::string_view name)
{
    // Empty both when the child is missing and when it lacks the component; enable accepts either.
    const Ref<Object> child = button.tryChild(name);
    return child ? child->get<Part>() : nullptr;
}

template <class Part>
void enable(const Ref<Part>& part, bool enabled)
{
    // Writes only on a change, so calling this in every frame does not touch a part that is
    // already right.
    if (part && part->isEnabled() != enabled)
        part->setEnabled(enabled);
}

}

void GUIButton_Script::onCreate()
{
    image = stage::componentOf<ui::Image>(object());
    button = stage::componentOf<ui::Button>(object());
    canvasGroup = object().get<ui::Group>();
    colorScheme = object().get<GUIColorScheme>();
    border = optionalPart<ui::Image>(object(), "Image_Border");
    icon_sprite = optionalPart<ui::Image>(object(), "Image_Icon");
    icon_off = optionalPart<ui::Image>(object(), "Image_Icon_Off");
    locked_bkg = optionalPart<ui::Image>(object(), "Image_Locked_Bkg");
    icon_texture = object().getBelow<ui::RawImage>();
    textMesh = optionalPart<ui::Text>(object(), object().tryChild("Text_Lumatype") ? "Text_Lumatype" : "Text");

    // Taken before any state paints the image, because the default state and the colour scheme's
    // painter both return to this colour.
    color_init = image->color;
    if (icon_off)
        icon_off->color = Game_GlobalVar::ColorNo;
    // Only the x scale is kept; showParts applies it to x and y alike.
    if (icon_sprite)
        iconScale = icon_sprite->object().localScale().x;
}

void GUIButton_Script::start()
{
    label_.refresh(textMesh.get(), text_string);
}

void GUIButton_Script::update()
{
    applyVisibility();
    // Once HIDDEN has switched the image off, setting DEFAULT changes nothing on the screen.
    // UNHIDE works because applyVisibility, which runs above this check, switches the image on
    // again.
    if (!image->isEnabled())
        return;
    // Has to come before showState: it enables icon and text by their own switches, and a button
    // in HIDDEN then needs ShowButton to turn them off again.
    showParts();
    showState();
}

void GUIButton_Script::applyVisibility()
{
    // Repeated in each frame, so an UNHIDE written from elsewhere is overruled while either field
    // is set.
    if (TournamentHidden || MobileHidden)
        state = HIDDEN;
    const bool isWithheld = debugOnly && !Game_GlobalVar::debug;
    if (debugOnly || state == UNHIDE) {
        button->isInteractive = !isWithheld;
        // Equal means that the image is in the wrong state: shown though withheld, or off though
        // it should show.
        if (image->isEnabled() == isWithheld)
            ShowButton(!isWithheld);
    }
    // UNHIDE lasts for one pass, so that showState meets DEFAULT and restores the colours.
    if (state == UNHIDE)
        state = DEFAULT;
}

void GUIButton_Script::showParts()
{
    enable(icon_sprite, showIcon);
    enable(icon_texture, showIcon);
    enable(border, state == HIGHLIGHTED_BORDER);
    enable(icon_off, state == OFF);
    if (showIcon && icon_sprite && icon_sprite->object().localScale().x != iconScale)
        icon_sprite->object().setLocalScale({iconScale, iconScale, 1});

    // The text is switched twice, by object and by component, since ShowButton disables just the
    // component and showText has to bring back both.
    if (textMesh && textMesh->object().isActiveSelf() != showText)
        textMesh->object().setActive(showText);
    enable(textMesh, showText);
    if (showText)
        label_.refresh(textMesh.get(), text_string);
}

void GUIButton_Script::showState()
{
    switch (state) {
    case HIGHLIGHTED:
        overridePainter(true);
        image->color = Game_GlobalVar::ColorHighlight;
        break;
    case HIGHLIGHTED_BORDER:
        if (border)
            border->color = Game_GlobalVar::ColorHighlight;
        break;
    case FLASHING: flash(); break;
    case DISABLED: setAvailable(false); break;
    case HIDDEN:
        button->isInteractive = false;
        ShowButton(false);
        break;
    // Also serves NONE and OFF; an OFF button stays pressable and differs by its extra icon.
    default: setAvailable(true); image->color = color_init;
    }
}

void GUIButton_Script::flash()
{
    overridePainter(true);
    // One value serves as both the blend between the two colours and the opacity. Without a colour
    // scheme the image keeps its hue and only the opacity flashes.
    currentAlpha = Game_GlobalFunc::textFlash(1, 3);
    const Color blend = maths::lerp(Game_GlobalVar::ColorHighlight, Game_GlobalVar::ColorTertiary, currentAlpha);
    tempColor = (colorScheme ? blend : image->color).withAlpha(currentAlpha);
    image->color = tempColor;
}

void GUIButton_Script::setAvailable(bool available)
{
    // Ends the override that a highlight or flash began, so the scheme's painter takes over the
    // background again.
    overridePainter(false);
    button->isInteractive = available;
    enable(locked_bkg, !available);
    if (canvasGroup)
        canvasGroup->alpha = available ? 1 : Game_Settings::GUI_DisabledAlpha;
}

// A painter that follows no scheme colour paints the button's own, so the two never fight over the background.
void GUIButton_Script::overridePainter(bool overridden)
{
    if (!colorScheme)
        return;
    colorScheme->GUIButtonOverride = overridden;
    colorScheme->color_forced = color_init;
}

int GUIButton_Script::number() const
{
    int value = 0;
    // Reads the leading digits: "12" and "12a" both give 12. With no digits in front, or a number
    // too large for an int, value keeps its 0.
    std::from_chars(identifier.data(), identifier.data() + identifier.size(), value);
    return value;
}

void GUIButton_Script::ShowButton(bool active)
{
    enable(image, active);
    enable(textMesh, active);
    enable(icon_sprite, active);
    enable(icon_texture, active);
    // The lock and the border are only switched off here; when the button shows again, its state
    // decides about them.
    if (!active) {
        enable(locked_bkg, false);
        enable(border, false);
    }
    if (state != OFF)
        enable(icon_off, false);
}

void GUIButton_Script::Layout(int index, int columns, int rows, float border_x_left, float border_x_right,
                              float border_y_bottom, float border_y_top, float gap_x, float gap_y)
{
    // Shares of the parent's width. Three columns with borders of 0.05 and gaps of 0.03 leave (1 -
    // 0.1 - 0.06) / 3 = 0.28 for a cell. Columns and rows must be at least 1.
    const float width = (1 - border_x_left - border_x_right - (columns - 1) * gap_x) / columns;
    const float height = (1 - border_y_bottom - border_y_top - (rows - 1) * gap_y) / rows;
    // Index counts from 0 along the rows: with three columns, index 4 is the second cell of the
    // second row, and starts at 0.05 + 0.31 = 0.36.
    const float left = border_x_left + index % columns * (width + gap_x);
    const float top = 1 - border_y_top - index / columns * (height + gap_y);
    image->box().setAnchors({left, top - height}, {left + width, top});
}

void GUIButton_Script::setStateAllButtons(Buttons buttons, g_ButtonState state)
{
    for (const Ref<GUIButton_Script>& each : buttons) {
        // UNHIDE cannot be sent this way, since a button in HIDDEN is skipped; write its state
        // directly.
        if (each && each->state != HIDDEN)
            each->state = state;
    }
}

void GUIButton_Script::findButtonSetState(Buttons buttons, std::string_view identifier, g_ButtonState state)
{
    // When nothing is found this is an array of one empty reference, which setStateAllButtons
    // passes over.
    setStateAllButtons(std::array{findButton(buttons, identifier)}, state);
}

Ref<GUIButton_Script> GUIButton_Script::findButton(Buttons buttons, std::string_view identifier)
{
    // The first match wins if two buttons share an identifier.
    const auto found =
        std::ranges::find_if(buttons, [&](auto& each) { return each && each->identifier == identifier; });
    return found == buttons.end() ? nullptr : *found;
}

g_ButtonState GUIButton_Script::findButtonState(Buttons buttons, std::string_view identifier)
{
    const Ref<GUIButton_Script> found = findButton(buttons, identifier);
    return found ? found->state : NONE;
}

void GUIButton_Script::setScale(float scale)
{
    using namespace GUI_Manager;
    for (const auto& each : {gui_Button_BarTop_Side, gui_Button_BarTop_Settings, gui_Button_Help,
                             gui_Button_BarBottom_Match, gui_Button_BarBottom_Tactics, gui_Button_BarBottom_Squad,
                             gui_Button_BarBottom_Club, gui_Button_BarBottom_Transfers}) {
        // Takes effect in the button's next showParts, and there only while its icon is shown.
        if (each)
            each->iconScale = scale;
    }
}
