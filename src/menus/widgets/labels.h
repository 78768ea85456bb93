#pragma once

// The widgets that keep texts in the current language, font and colour.

#include "engine/core/color.h"
#include "engine/core/objects/component.h"
#include "menus/widgets/keyed_text.h"

#include <optional>
#include <string>

namespace ui {
class Group;
class Image;
}

/// Gives the text on its object the wording of a key, again whenever the language changes.
class GUILabel_Script : public Component {
public:
    std::string text_string;
    /// Used instead whenever it is set.
    std::string text_string_tournament;

    explicit GUILabel_Script(std::string key = {}) : text_string(std::move(key)) {}

    void start() override;
    void update() override;

private:
    Ref<ui::Text> text;
    KeyedText label_;
};

/// Keeps the text on its object in the title, primary or secondary display font.
class GUIFont_TextMesh_Script : public Component {
public:
    bool use_title = false;
    bool use_primary = true;

    void CheckFont();

    void onEnable() override;
    void start() override { CheckFont(); }
    void onDisable() override;
};

/// Keeps the text on its object in the plain font of the settings, in a colour that stands out from its parent.
class GUIFont_Script : public Component {
public:
    bool useSecondaryFont = false;
    /// Leaves the colour alone. Otherwise the first of the four below that is set decides.
    bool keepColor = false;
    std::optional<Color> forceColor;
    bool forceDefaultFontColor = false;
    bool forceEditorFontColor = false;
    bool useSecondaryColor = false;
    /// Of the text and its outline.
    std::optional<float> forceAlpha;
    /// Always shows the outline as the scene made it.
    bool forceOutline = false;

    void start() override;
    void update() override;

private:
    Color wantedColor() const;
    Color checkFontColors(Color wanted) const;

    Ref<ui::Text> text;
    Ref<ui::Image> parentImage, barImage;
    Color editorFontColor;
    float fontSize_Init = 0;
};

/// A panel with a text on or below it, both kept in line with the settings and the colour scheme.
class GUIText_Script : public Component {
public:
    /// What to show; the wording of `textString` while that is set. An empty text keeps the one before.
    std::string text;
    std::string textString;
    bool visible = true;
    /// The background shows and hides with the text.
    bool visible_bkg = false;
    /// The background is the scheme's primary colour, or else its secondary one, or else `color_bkg`.
    bool useColorScheme = false;
    bool useColorSchemeReversed = false;
    Color color_bkg;
    /// While this is transparent the panel rests.
    Ref<ui::Group> canvasGroup;

    GUIText_Script();

    void start() override;
    void update() override;

private:
    void paintBackground();

    Ref<ui::Image> GUIText;
    Ref<ui::Text> gText;
    float fontSize_Init = 0;
};

/// Tells the text engine whose capitals and characters to use. One in the scene is enough.
class GUILanguage_Script : public Component {
public:
    void update() override;

private:
    g_Localization language_prev = g_Localization::NONE;
};
