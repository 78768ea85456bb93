#pragma once

#include "engine/core/objects/component.h"

namespace ui {
class Text;
}

/// The debug mode's console.
namespace Debug_script {

/// Fills the debug canvas's labels: build, frame rate, quality, camera, screen, memory and kick power.
class ReadOuts : public Component {
public:
    /// Finds the labels while they are still active.
    void onCreate() override;
    void start() override;
    void update() override;

private:
    void showFigures();

    Ref<ui::Text> build_text, frameRate_text, quality_text, camera_text, screen_text, memory_text, power_text;
    float deltaTime = 0; ///< The smoothed frame time.
};

}
