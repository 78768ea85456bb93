#pragma once

#include "engine/ui/controls/control.h"

#include <string>

namespace ui {

class Text;

/// One line of text that the user types, after tapping it.
class InputField : public Control {
public:
    std::string text;
    /// The most characters that can be typed; 0 is no limit. Whatever `typing::isAllowed` refuses, and what no
    /// installed font draws, cannot be typed at all.
    std::size_t characterLimit = 0;
    /// It takes the keyboard whenever it appears.
    bool focusesOnShow = false;
    /// Shows `text`; the placeholder, if any, shows while that is empty.
    Ref<Text> label, placeholder;

    /// When Return is pressed in it. Listeners are given the field's object.
    Listeners<Object&> onSubmit;

    void focus();
    bool isFocused() const { return focused() == this; }
    /// The field that has the keyboard, or null.
    static InputField* focused();
    static void dropFocus();

    void onEnable() override;
    void update() override;
    void lateUpdate() override;
    void onDisable() override;
    void onRelease(Vec2 point, bool isOver) override;

private:
    void type(std::string_view typed);
    bool isErasing();

    float nextErase_ = 0;
};

}
