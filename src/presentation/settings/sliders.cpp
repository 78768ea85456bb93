/*
 * Connects the option sliders to the settings they change. `Init` looks up the sliders, moves each
 * without calling its handler, and brings saved values back to what the slider can hold. While a
 * slider moves, its `OnSlider_Setting_` handler updates the label and usually the setting in
 * `saveSettings` or `Game_GlobalVar`. The functions for letting go then save, or apply what the
 * moving slider only displayed: the language, the resolution and the focus. `Init` has to come
 * first, because until then the shared `LabelledSlider` globals are empty and read as 0.
 */
#include "presentation/settings/sliders.h"

#include "engine/core/objects/stage.h"
#include "engine/system/screen.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "presentation/camera/camera_modes.h"
#include "presentation/settings/draw_quality.h"
#include "screens/color_scheme.h"
#include "screens/hub/options.h"
#include "shell/events.h"
#include "shell/game_quality.h"
#include "shell/globals/global_fonts.h"
#include "shell/globals/global_vars.h"
#include "shell/save/save_settings.h"
#include "shell/texts/strings.h"
#include "squad/team.h"

namespace GUI_OnSlider {
namespace {

using maths::truncateToInt;
using Soccer::saveSettings;

// A slider at 7 stands for a setting of 0.7.
constexpr float tenths = 10;
constexpr int resolutionSteps = 8;

// Holds a reference, so the constant table can still fill in the global that it points to.
struct NamedSlider {
    std::string_view name;
    LabelledSlider& slider;
};

constexpr NamedSlider namedSliders[] = {
    {"GUISlider_DrawQuality", guiSlider_Setting_DrawQuality},
    {"GUISlider_Camera", guiSlider_Setting_Camera},
    {"GUISlider_ColorScheme", guiSlider_Setting_ColorScheme},
    {"GUISlider_Language", guiSlider_Setting_Language},
    {"GUISlider_FlickSensitivity", guiSlider_Setting_FlickSensitivity},
    {"GUISlider_BallCurl", guiSlider_Setting_BallCurl},
    {"GUISlider_MatchLength", guiSlider_Setting_MatchLength},
    {"GUISlider_SpeedModifier", guiSlider_Setting_SpeedModifier},
    {"GUISlider_PassLength", guiSlider_Setting_PassLength},
    {"GUISlider_AI_ShootingAccuracy", guiSlider_Setting_AI_ShootingAccuracy},
    {"GUISlider_AI_PracticeQuality", guiSlider_Setting_AI_PracticeQuality},
    {"GUISlider_Resolution", guiSlider_Setting_Screen_Resolution},
    {"GUISlider_Stadium", guiSlider_Setting_Stadium},
    {"GUISlider_FontPrimary", guiSlider_Setting_FontPrimary},
    {"GUISlider_FontSecondary", guiSlider_Setting_FontSecondary},
    {"GUISlider_DepthOfField", guiSlider_Setting_DepthOfField},
    {"GUISlider_SwipeType", guiSlider_Setting_SwipeType},
};

// Each run replaces both references of every entry, so nothing is kept from an earlier one.
void findSliders()
{
    const Ref<Object> content = GUI_Manager::gui_Screen_Settings_Options->object().child("Viewport_Mask/Content");
    for (const auto& [name, found] : namedSliders) {
        const Ref<Object> object = content->tryDescendant(name);
        const Ref<Object> label = object ? object->tryDescendant(valueLabelName) : nullptr;
        // A missing slider also leaves the label null, so this one test reports either.
        if (!label)
            stage::reportMissing(fmt::format("{}/{}", name, valueLabelName));
        found = {stage::componentOf<ui::Slider>(object), stage::componentOf<ui::Text>(label)};
    }
}

// Goes from setting to steps and back: with 10 steps per unit, 0.7 moves the slider to 7 and the
// label reads 0.7. The label follows the value that the slider took, not the one asked for.
void present(const LabelledSlider& slider, auto setting, float stepsPerUnit = 1)
{
    slider.show(slider.moveTo(static_cast<float>(setting) * stepsPerUnit) / stepsPerUnit);
}

/// The same for a saved setting, which a damaged save may have put outside the slider's range: it is brought back.
template <class Setting>
void presentSaved(const LabelledSlider& slider, Setting& setting, float stepsPerUnit = 1)
{
    present(slider, setting, stepsPerUnit);
    // Without a slider `value` gives 0, which would overwrite the saved setting. With a slider
    // that ends at 5, a saved 9 becomes 5.
    if (slider.slider)
        setting = static_cast<Setting>(slider.value() / stepsPerUnit);
}

void storeTenths(const LabelledSlider& slider, float& setting, float value)
{
    setting = value / tenths;
    slider.show(setting);
}

// Returns whether the setting has changed.
bool storeWhole(const LabelledSlider& slider, int& setting, float value)
{
    // Compares whole numbers, so a move from 3.2 to 3.8 stores 3 again and counts as no change.
    const int previous = std::exchange(setting, truncateToInt(value));
    slider.show(static_cast<float>(setting));
    return setting != previous;
}

// The slider's positions are the enumerators' numbers. Nothing limits them here, so the slider's
// range has to fit the enumeration.
g_Localization languageAt(float value)
{
    return static_cast<g_Localization>(truncateToInt(value));
}

// Both font sliders share this list, in which primary fonts have even places and secondary ones
// odd: 3 gives `FontSecondary_Blocky`.
const Font* fontAt(float value)
{
    using namespace Game_GlobalVar;
    const std::array fonts{FontPrimary_Default, FontSecondary_Default, FontPrimary_Blocky, FontSecondary_Blocky,
                           FontPrimary_Twine,   FontSecondary_Twine,   FontPrimary_Sporty, FontSecondary_Sporty,
                           FontPrimary_Pro,     FontSecondary_Pro,     FontPrimary_Japan,  FontSecondary_Japan,
                           FontPrimary_Pastel,  FontSecondary_Pastel};
    const int index = truncateToInt(value);
    // A fraction such as 2.5, a negative number or one past the end falls back to the first font.
    return static_cast<float>(index) == value && index > 0 && index < std::ssize(fonts) ? fonts[index] : fonts[0];
}

// Only exactly 1 selects the speed text; any other value shows the distance.
void showSwipeType(float value)
{
    guiSlider_Setting_SwipeType.show(Strings::getString(value == 1 ? "S_SwipeType_Speed" : "S_SwipeType_Distance"));
}

}

void Controller::start()
{
    gui_onSlider = this;
}

float LabelledSlider::value() const
{
    return slider ? slider->value() : 0;
}

// Reads the slider again, since it may hold another value than the one asked for. Without a slider
// the result is 0, whatever was asked.
float LabelledSlider::moveTo(float value) const
{
    if (slider)
        slider->setValueSilently(value);
    return this->value();
}

void LabelledSlider::show(std::string_view text) const
{
    if (label)
        label->text = text;
}

void LabelledSlider::show(float number) const
{
    show(fmt::format("{}", number));
}

void Init()
{
    // Has to precede the rest, which reaches the sliders through the references found here.
    findSliders();
    // These moves are silent, so the settings are shown here but not applied to the scene.
    presentSaved(guiSlider_Setting_DrawQuality, saveSettings.setting_DrawQuality);
    presentSaved(guiSlider_Setting_Camera, saveSettings.setting_Camera);
    presentSaved(guiSlider_Setting_ColorScheme, saveSettings.setting_ColorScheme);
    presentSaved(guiSlider_Setting_Stadium, saveSettings.setting_Stadium);
    // The label needs a name instead of a number, so the handler writes it; that handler leaves
    // the setting alone.
    guiSlider_Setting_Language.moveTo(static_cast<float>(saveSettings.setting_Language));
    OnSlider_Setting_Language(static_cast<float>(saveSettings.setting_Language));

    presentSaved(guiSlider_Setting_FlickSensitivity, saveSettings.setting_FlickSensitivity, tenths);
    presentSaved(guiSlider_Setting_BallCurl, saveSettings.setting_BallCurl, tenths);
    presentSaved(guiSlider_Setting_MatchLength, saveSettings.setting_MatchLength, tenths);
    presentSaved(guiSlider_Setting_SpeedModifier, saveSettings.setting_SpeedModifier, tenths);
    presentSaved(guiSlider_Setting_PassLength, saveSettings.setting_PassLength, tenths);
    presentSaved(guiSlider_Setting_AI_ShootingAccuracy, saveSettings.setting_AI_ShootingAccuracy, tenths);
    // Counted in whole units, unlike the settings above it.
    presentSaved(guiSlider_Setting_AI_PracticeQuality, saveSettings.setting_AI_PracticeQuality);

    // These are not saved.
    present(guiSlider_Setting_Screen_Resolution, guiSlider_Setting_Screen_Resolution.value());
    // Only the slider and its label go to 0; the font itself is assigned in the handler.
    present(guiSlider_Setting_FontPrimary, 0);
    present(guiSlider_Setting_FontSecondary, 0);
    present(guiSlider_Setting_DepthOfField, 0);
    showSwipeType(guiSlider_Setting_SwipeType.moveTo(0));
}

// Unlike `Init`, this never changes the setting to fit the slider, and the label shows the setting
// itself.
void Set_AI_PracticeQuality_Auto()
{
    guiSlider_Setting_AI_PracticeQuality.moveTo(saveSettings.setting_AI_PracticeQuality);
    guiSlider_Setting_AI_PracticeQuality.show(saveSettings.setting_AI_PracticeQuality);
}

// A drag can report many values within one level; the scene is switched only when the whole number
// changes.
void OnSlider_Setting_DrawQuality(float value)
{
    if (!storeWhole(guiSlider_Setting_DrawQuality, saveSettings.setting_DrawQuality, value))
        return;
    SetDrawQuality();
    // Set only after a real change made with the slider; `Init` does not reach this.
    Game_Quality::stop = true;
}

void OnSlider_Setting_Camera(float value)
{
    if (storeWhole(guiSlider_Setting_Camera, saveSettings.setting_Camera, value))
        SetCamera("GUI_OnSlider.OnSlider_Setting_Camera", true);
}

void OnSlider_Setting_ColorScheme(float value)
{
    if (storeWhole(guiSlider_Setting_ColorScheme, saveSettings.setting_ColorScheme, value))
        GUI_Manager::colorScheme();
}

// `SetStadium` applies the camera and the draw quality too, so an unchanged number skips all
// three.
void OnSlider_Setting_Stadium(float value)
{
    if (storeWhole(guiSlider_Setting_Stadium, saveSettings.setting_Stadium, value))
        SetStadium();
}

// Changes the label only. The setting waits for `OnSlider_Set_Language`, so dragging past a
// language does not select it.
void OnSlider_Setting_Language(float value)
{
    guiSlider_Setting_Language.show(Game_GlobalFunc::convertLanguageToString(languageAt(value)));
}

// The setting changes at once in memory, but is not saved until `OnSlider_Save`. The other sliders
// in tenths work the same way.
void OnSlider_Setting_FlickSensitivity(float value)
{
    storeTenths(guiSlider_Setting_FlickSensitivity, saveSettings.setting_FlickSensitivity, value);
}

void OnSlider_Setting_BallCurl(float value)
{
    storeTenths(guiSlider_Setting_BallCurl, saveSettings.setting_BallCurl, value);
}

void OnSlider_Setting_MatchLength(float value)
{
    storeTenths(guiSlider_Setting_MatchLength, saveSettings.setting_MatchLength, value);
}

void OnSlider_Setting_SpeedModifier(float value)
{
    storeTenths(guiSlider_Setting_SpeedModifier, saveSettings.setting_SpeedModifier, value);
}

void OnSlider_Setting_PassLength(float value)
{
    storeTenths(guiSlider_Setting_PassLength, saveSettings.setting_PassLength, value);
}

void OnSlider_Setting_AI_ShootingAccuracy(float value)
{
    storeTenths(guiSlider_Setting_AI_ShootingAccuracy, saveSettings.setting_AI_ShootingAccuracy, value);
}

// Drops the fraction, so 3.7 is stored and shown as 3. The practice team receives it only in
// `OnSlider_Set_AI_PracticeQuality`.
void OnSlider_Setting_AI_PracticeQuality(float value)
{
    saveSettings.setting_AI_PracticeQuality = std::trunc(value);
    guiSlider_Setting_AI_PracticeQuality.show(saveSettings.setting_AI_PracticeQuality);
}

// Shows the step only; the render scale changes when the slider is let go.
void OnSlider_Setting_Screen_Resolution(float value)
{
    guiSlider_Setting_Screen_Resolution.show(value);
}

// Takes effect during the drag, with no step for letting go.
void OnSlider_Setting_FontPrimary(float value)
{
    guiSlider_Setting_FontPrimary.show(value);
    Game_GlobalVar::FontPrimary = fontAt(value);
}

void OnSlider_Setting_FontSecondary(float value)
{
    guiSlider_Setting_FontSecondary.show(value);
    Game_GlobalVar::FontSecondary = fontAt(value);
}

// The focus itself is switched in `OnSlider_Set_DepthOfField`.
void OnSlider_Setting_DepthOfField(float value)
{
    guiSlider_Setting_DepthOfField.show(value);
}

void OnSlider_Setting_SwipeType(float value)
{
    showSwipeType(value);
    Game_GlobalVar::swipeType = truncateToInt(value);
}

// Saves the shared settings as a whole, including what other handlers have stored since the last
// save.
void OnSlider_Save()
{
    saveSettings.Save();
}

// Without a practice team the setting is still saved.
void OnSlider_Set_AI_PracticeQuality()
{
    // During a match the opponents are a team of the career, whose quality is not the player's to set.
    if (Soccer::teamPractice)
        Soccer::teamPractice->quality = truncateToInt(saveSettings.setting_AI_PracticeQuality);
    OnSlider_Save();
}

// The setting is stored and saved before the broadcast, so listeners already find the new language
// in it. The swipe label is written again because its text comes from `Strings`.
void OnSlider_Set_Language()
{
    const float value = guiSlider_Setting_Language.value();
    saveSettings.setting_Language = languageAt(value);
    OnSlider_Save();
    OnSlider_Setting_Language(value);
    showSwipeType(guiSlider_Setting_SwipeType.value());
    Event_Manager::Broadcast_LanguageChanged();
}

void OnSlider_Set_Screen_Resolution()
{
    // Limits the step to 0 to 7, so the scale runs from 1/8 to 1 and never reaches 0. Step 3 gives
    // 4/8, half the resolution.
    const int step = maths::clamp(truncateToInt(guiSlider_Setting_Screen_Resolution.value()), 0, resolutionSteps - 1);
    screen::setRenderScale(static_cast<float>(step + 1) / resolutionSteps);
}

void OnSlider_Set_DepthOfField()
{
    // 1 is tilt shift, 2 the deprecated focus and 3 the current one, so the last two arguments are
    // not in the slider's order. Any other value, such as 0, switches all three off.
    const int choice = truncateToInt(guiSlider_Setting_DepthOfField.value());
    OnSlider_SetDOF(choice == 1, choice == 3, choice == 2);
}

}
