#pragma once

#include "engine/ui/controls/control.h"

namespace ui {

/// Acts when it is pressed and released again, and darkens in between.
class Button : public Control {
public:
    /// Listeners are given the button's object, so that each copy of a template acts on itself.
    Listeners<Object&> onClick;

    bool isPressed() const { return isPressed_; }

    void onPress(Vec2) override { isPressed_ = true; }
    void onCancel() override { isPressed_ = false; }
    void onRelease(Vec2, bool isOver) override
    {
        isPressed_ = false;
        if (isOver)
            onClick(object());
    }

private:
    bool isPressed_ = false;
};

}
