#pragma once

// The widgets that draw a number. Write their fields; they redraw themselves in their next frame.

#include "engine/core/color.h"
#include "engine/core/maths.h"
#include "engine/core/objects/component.h"
#include "menus/widgets/keyed_text.h"

#include <array>
#include <string>

namespace ui {
class Image;
}

/// A horizontal bar that can also show how far its value is from another.
class GUIBar_Script : public Component {
public:
    float max = 1;
    float current = 0;
    float compare_with_value = 0;
    bool compare = false;
    /// The label's key, if any.
    std::string text_string;

    /// "Bar" and "Difference", anywhere below it.
    Ref<ui::Image> bar, difference;
    /// "Lumatype_Text_Value" and "Lumatype_Text_Label".
    Ref<ui::Text> text_Value, text;

    void onCreate() override;
    void update() override;

private:
    KeyedText label_;
};

/// An arrow: up for a rise, down for a fall, hidden for neither.
class GUIArrow_Script : public Component {
public:
    float newValue = 0;
    float oldValue = 0;
    Ref<ui::Image> guiArrow;

    void onCreate() override;
    void update() override;
};

/// A fraction as five stars, of which at least half a one always shows.
class GUIBar_Star_Script : public Component {
public:
    bool visible = true;
    /// The stars fill three times: in bronze, in silver and in gold.
    bool GoldSilverBronze = true;
    float percent = 1;
    Color starColor;
    float starAlpha = 1;

    /// The whole bar, the window "Bar" on the stars, and their row "Stars".
    Ref<ui::Image> barStar, bar, stars;
    std::array<Ref<ui::Image>, 5> starsComponents;

    /// Switches the bar's object. It hides itself again while `visible` is false.
    void setVisible(bool shown);

    void onCreate() override;
    void update() override;
};

/// A gradient that fills from the left, and can follow an object of the world across the screen.
class GUIBar_Power_Script : public Component {
public:
    float minValue = 0;
    float maxValue = 100;
    float currentValue = 0;
    bool hide_when_Zero = true;
    /// What it follows, if anything, and how far from it in canvas units. It must then be anchored at the centre.
    Ref<Object> gameObjectAttach;
    Vec2 gameObjectAttachOffset;
    Vec2 position;

    Ref<ui::Image> powerBar_Foreground, powerBar_Background;

    void onCreate() override;
    void update() override;

private:
    void follow();
};
