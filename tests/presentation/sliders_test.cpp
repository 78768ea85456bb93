/*
 * Moves the settings sliders as a user would and checks what each one shows, changes and saves.
 * Setting a value stands for dragging and onLetGo for releasing, and the difference between the
 * two is what several tests are about. Saved settings are read back from storage through
 * Save_Settings::Load, while the others are looked up in the running game. Init is called
 * separately to see how it treats settings that are out of range.
 */
#include "engine/system/screen.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"
#include "presentation/camera/camera_effects.h"
#include "presentation/settings/sliders.h"
#include "shell/globals/global_fonts.h"
#include "shell/globals/global_vars.h"
#include "shell/save/archive.h"
#include "shell/save/save_settings.h"
#include "shell/texts/strings.h"
#include "support/pitch_fixture.h"

namespace {

using namespace GUI_OnSlider;
using Soccer::saveSettings;

class Sliders : public PitchFixture {
protected:
    // The whole gesture: a new value followed by the release, for tests that do not look in
    // between.
    static void slide(const LabelledSlider& control, float value)
    {
        control.slider->setValue(value);
        control.slider->onLetGo();
    }
};

TEST_F(Sliders, ThoseOfSavedSettingsShowTheirValueAndSaveItOnRelease)
{
    const auto check = [](const LabelledSlider& control, float value, const char* label, auto field, auto stored) {
        SCOPED_TRACE(control.slider->object().name);
        control.slider->setValue(value);
        EXPECT_EQ(control.label->text, label);
        // Dragging alone must not reach the saved settings. It also means that every row below
        // needs a value that differs from the one already saved.
        EXPECT_NE(Save_Settings::Load().*field, stored);
        control.slider->onLetGo();
        EXPECT_EQ(Save_Settings::Load().*field, stored);
    };
    using S = Save_Settings;
    check(guiSlider_Setting_DrawQuality, 2, "2", &S::setting_DrawQuality, 2);
    check(guiSlider_Setting_Camera, 12, "12", &S::setting_Camera, 12);
    check(guiSlider_Setting_ColorScheme, 1, "1", &S::setting_ColorScheme, 1);
    check(guiSlider_Setting_Stadium, 0, "0", &S::setting_Stadium, 0);
    // This and several others count in tenths: position 15 shows 1.5 and stores 1.5.
    check(guiSlider_Setting_FlickSensitivity, 15, "1.5", &S::setting_FlickSensitivity, 1.5f);
    check(guiSlider_Setting_BallCurl, 7, "0.7", &S::setting_BallCurl, 0.7f);
    check(guiSlider_Setting_MatchLength, 20, "2", &S::setting_MatchLength, 2.0f);
    check(guiSlider_Setting_SpeedModifier, 11, "1.1", &S::setting_SpeedModifier, 1.1f);
    check(guiSlider_Setting_PassLength, 13, "1.3", &S::setting_PassLength, 1.3f);
    check(guiSlider_Setting_AI_ShootingAccuracy, 9, "0.9", &S::setting_AI_ShootingAccuracy, 0.9f);
    // Not in tenths, although the field is compared as a float: 29 stays 29.
    check(guiSlider_Setting_AI_PracticeQuality, 29, "29", &S::setting_AI_PracticeQuality, 29.0f);
    // Outside a real fixture the practice quality also reaches the current opponent.
    EXPECT_EQ(Soccer::teamOpponent->quality, 29);
}

TEST_F(Sliders, SavedSettingsOutsideTheirRangeAreBroughtBackAndThoseInsideKept)
{
    // Held as a float this becomes 2147483648, already one more than a 32-bit int can hold, and
    // the slider counts in tenths on top of that. Bringing it back into range must cope with such
    // a size.
    saveSettings.setting_FlickSensitivity = 2'147'483'647;
    saveSettings.setting_BallCurl = -1e38f;
    saveSettings.setting_DrawQuality = -9'999;
    saveSettings.setting_PassLength = 1.3f;
    Init();

    EXPECT_EQ(saveSettings.setting_FlickSensitivity, 2);
    EXPECT_EQ(saveSettings.setting_BallCurl, 0);
    EXPECT_EQ(saveSettings.setting_DrawQuality, 0);
    // Compared exactly: a value within range must not drift by passing through the slider's
    // tenths.
    EXPECT_EQ(saveSettings.setting_PassLength, 1.3f);
    EXPECT_EQ(guiSlider_Setting_FlickSensitivity.label->text, "2");
}

TEST_F(Sliders, TheLanguageChangesOnlyOnRelease)
{
    constexpr auto german = g_Localization::GERMAN;
    guiSlider_Setting_Language.slider->setValue(static_cast<float>(german));
    EXPECT_EQ(guiSlider_Setting_Language.label->text, Game_GlobalFunc::convertLanguageToString(german));
    // While dragging, only the label speaks of the new language; the setting follows on release.
    EXPECT_EQ(saveSettings.setting_Language, g_Localization::ENGLISH);

    guiSlider_Setting_Language.slider->onLetGo();
    EXPECT_EQ(Save_Settings::Load().setting_Language, german);
}

TEST_F(Sliders, TheOthersActOnTheRunningGameAndSaveNothing)
{
    // Every save of the settings first copies them to the backup.
    const std::filesystem::path backup = Game_GlobalVar::saveSettingsFile.backupPath();
    // With the old backup gone, one that exists at the end of the test would give away a save.
    std::filesystem::remove(backup);

    // Position 3 halves the window's size and position 7 gives it in full.
    slide(guiSlider_Setting_Screen_Resolution, 3);
    EXPECT_EQ(screen::size(), screen::windowSize() / 2);
    slide(guiSlider_Setting_Screen_Resolution, 7);
    EXPECT_EQ(screen::size(), screen::windowSize());

    slide(guiSlider_Setting_FontPrimary, 2);
    slide(guiSlider_Setting_FontSecondary, 13);
    EXPECT_EQ(Game_GlobalVar::FontPrimary, Game_GlobalVar::FontPrimary_Blocky);
    EXPECT_EQ(Game_GlobalVar::FontSecondary, Game_GlobalVar::FontSecondary_Pastel);
    // Calls the handler directly with 14, for which the secondary font takes over the default of
    // the primary ones.
    OnSlider_Setting_FontSecondary(14);
    EXPECT_EQ(Game_GlobalVar::FontSecondary, Game_GlobalVar::FontPrimary_Default);

    slide(guiSlider_Setting_SwipeType, 1);
    EXPECT_EQ(Game_GlobalVar::swipeType, 1);

    // Each choice switches on its own effect and must switch off the one before; 0 comes last to
    // show that all three go out.
    for (const int choice : {1, 2, 3, 0}) {
        slide(guiSlider_Setting_DepthOfField, static_cast<float>(choice));
        EXPECT_EQ(Soccer::effectTiltShift->isEnabled(), choice == 1);
        EXPECT_EQ(Soccer::effectDOF_deprecated->isEnabled(), choice == 2);
        EXPECT_EQ(Soccer::effectDOF->isEnabled(), choice == 3);
    }
    EXPECT_FALSE(std::filesystem::exists(backup));
}

TEST_F(Sliders, ThePracticeQualityLeavesARealOpponentAlone)
{
    driver::staging::kickOff();
    const int quality = Soccer::teamOpponent->quality;
    // Moves to a quality other than the opponent's, 2 if it is 1 and otherwise 1, so an unchanged
    // value cannot be a coincidence.
    slide(guiSlider_Setting_AI_PracticeQuality, quality == 1 ? 2 : 1);
    EXPECT_EQ(Soccer::teamOpponent->quality, quality);
}

}
