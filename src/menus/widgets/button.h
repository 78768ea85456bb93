#pragma once

#include "engine/core/color.h"
#include "engine/core/objects/component.h"
#include "menus/widgets/keyed_text.h"

#include <span>
#include <string>

namespace ui {
class Button;
class Group;
class Image;
class RawImage;
}

class GUIColorScheme;

/// Makes a button look and answer as its `state` says. Its parts are found as soon as it is created, so that a fresh
/// copy can be filled at once; any of the children may be missing.
class GUIButton_Script : public Component {
public:
    using Buttons = std::span<const Ref<GUIButton_Script>>;

    /// Names the button within its group: a league's number, a team's id.
    std::string identifier;
    /// `HIDDEN` holds until `UNHIDE`, which turns into `DEFAULT`.
    g_ButtonState state = g_ButtonState::NONE;
    /// The label's key; empty when code writes the label.
    std::string text_string;
    bool showIcon = true;
    bool showText = true;
    /// Either keeps the button hidden.
    bool TournamentHidden = false;
    bool MobileHidden = false;
    /// It exists only in the debug mode.
    bool debugOnly = false;

    /// The background in the normal states.
    Color color_init;
    float iconScale = 1;
    /// The last value and colour of the flash.
    float currentAlpha = 1;
    Color tempColor;
    /// The click handlers that screens have added in code.
    int non_persistent_listener_count = 0;

    // On its own object.
    Ref<ui::Image> image;
    Ref<ui::Button> button;
    Ref<ui::Group> canvasGroup;
    Ref<GUIColorScheme> colorScheme;
    /// "Image_Border", "Image_Icon", "Image_Icon_Off" and "Image_Locked_Bkg".
    Ref<ui::Image> border, icon_sprite, icon_off, locked_bkg;
    Ref<ui::RawImage> icon_texture;
    /// "Text_Lumatype", or else "Text".
    Ref<ui::Text> textMesh;

    /// Its identifier as a whole number; 0 for one that is none.
    int number() const;

    void ShowButton(bool active);
    /// Places the button as one cell of a grid, counted as one reads. Borders and gaps are shares of the parent.
    void Layout(int index, int columns, int rows, float border_x_left, float border_x_right, float border_y_bottom,
                float border_y_top, float gap_x, float gap_y);

    // None of these changes a hidden button.
    static void setStateAllButtons(Buttons buttons, g_ButtonState state);
    static void findButtonSetState(Buttons buttons, std::string_view identifier, g_ButtonState state);
    /// Empty when no button has that identifier.
    static Ref<GUIButton_Script> findButton(Buttons buttons, std::string_view identifier);
    /// `NONE` when no button has that identifier.
    static g_ButtonState findButtonState(Buttons buttons, std::string_view identifier);
    /// Sets `iconScale` of the buttons of the top and bottom bars and of the help button.
    static void setScale(float scale = 1);

    void onCreate() override;
    void start() override;
    void update() override;

private:
    void applyVisibility();
    void showParts();
    void showState();
    void flash();
    void setAvailable(bool available);
    void overridePainter(bool overridden);

    KeyedText label_;
};
