#pragma once

#include "engine/core/objects/component.h"
#include "shell/frame_order.h"

/// The shell of the game scene.
namespace Game {

/// Sets the frame pace, stores posted states, and keeps the screen's measures in the global variables.
class Controller : public Component {
public:
    static constexpr auto updateOrder = UpdateOrder::Game;
    static constexpr auto startOrder = StartOrder::Game;

    void onCreate() override;
    void onEnable() override;
    void start() override;
    void update() override;
    void onDisable() override;
};

inline Ref<Controller> game;

/// Fits the camera and the open screen to the new orientation.
void OnScreenOrientationChanged();

}

namespace Game_GlobalFunc {

/// Settles which kind of device the game behaves as.
void CheckDevice();
/// Stores the size of a camera's view at that distance in `frustumWidth` and `frustumHeight`.
void calcCameraFrustumSize(float distance, float cameraFOV, float cameraAspect);
/// Whether this is the tall screen whose notch the layout avoids.
bool is_iPhoneX();

}
