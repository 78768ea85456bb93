#pragma once

#include "engine/core/objects/component.h"
#include "shell/frame_order.h"

#include <string_view>

namespace ui {
class Slider;
class Text;
}

/// The seventeen sliders of the options, and the drawing and the cameras that some of them drive.
namespace GUI_OnSlider {

/// Sits on the options screen.
class Controller : public Component {
public:
    static constexpr auto startOrder = StartOrder::Sliders;

    void start() override;
};

inline Ref<Controller> gui_onSlider;

/// The name of the text below every slider that shows its value.
inline constexpr std::string_view valueLabelName = "TextValue";

/// A slider with the label of its value. Both do nothing until `Init` has found them.
struct LabelledSlider {
    Ref<ui::Slider> slider;
    Ref<ui::Text> label;

    float value() const;
    /// Moves the slider without calling its handler, and returns the value that it took.
    float moveTo(float value) const;
    void show(std::string_view text) const;
    void show(float number) const;
};

inline LabelledSlider guiSlider_Setting_DrawQuality, guiSlider_Setting_Camera, guiSlider_Setting_ColorScheme,
    guiSlider_Setting_Language, guiSlider_Setting_FlickSensitivity, guiSlider_Setting_BallCurl,
    guiSlider_Setting_MatchLength, guiSlider_Setting_SpeedModifier, guiSlider_Setting_PassLength,
    guiSlider_Setting_AI_ShootingAccuracy, guiSlider_Setting_AI_PracticeQuality, guiSlider_Setting_Screen_Resolution,
    guiSlider_Setting_Stadium, guiSlider_Setting_FontPrimary, guiSlider_Setting_FontSecondary,
    guiSlider_Setting_DepthOfField, guiSlider_Setting_SwipeType;

/// Finds the sliders below "Viewport_Mask/Content" of the options screen and shows the settings on them.
void Init();
/// Shows `setting_AI_PracticeQuality` on its slider.
void Set_AI_PracticeQuality_Auto();

// While a slider moves. Those of the game's feel count in tenths.
void OnSlider_Setting_DrawQuality(float value);
void OnSlider_Setting_Camera(float value);
void OnSlider_Setting_ColorScheme(float value);
void OnSlider_Setting_Language(float value);
void OnSlider_Setting_FlickSensitivity(float value);
void OnSlider_Setting_BallCurl(float value);
void OnSlider_Setting_MatchLength(float value);
void OnSlider_Setting_SpeedModifier(float value);
void OnSlider_Setting_PassLength(float value);
void OnSlider_Setting_AI_ShootingAccuracy(float value);
void OnSlider_Setting_AI_PracticeQuality(float value);
void OnSlider_Setting_Screen_Resolution(float value);
void OnSlider_Setting_Stadium(float value);
void OnSlider_Setting_FontPrimary(float value);
void OnSlider_Setting_FontSecondary(float value);
void OnSlider_Setting_DepthOfField(float value);
void OnSlider_Setting_SwipeType(float value);

// When a slider is let go.
void OnSlider_Save();
void OnSlider_Set_AI_PracticeQuality();
void OnSlider_Set_Language();
void OnSlider_Set_Screen_Resolution();
void OnSlider_Set_DepthOfField();

}
