#pragma once

#include "engine/core/objects/object.h"

#include <array>

namespace gfx {
class Camera;
}

/// The globe behind the tournament's screens: it spins, or turns the chosen continent to its camera.
class Earth_script : public Component {
public:
    float speed = 50; ///< Degrees a second.
    bool rotate = true;
    /// The marker of the chosen continent.
    Ref<Object> Marker_selected;

    /// Where the globe is heading: it jumps to the two high places and glides to any other.
    Vec3 Earth_posTarget;
    Vec3 Earth_posInit, Earth_posHigh, Earth_posHigh_horiz, Earth_posZoomed, Earth_posZoomedHigh;
    /// The size that the globe eases towards.
    int scale_target = 1;

    /// Applies `GUI_Manager::ChosenContinent_ZN`.
    void Focus_On_Continent();
    /// Aims to turn `Marker_selected` towards the camera.
    void Rotate_To_Marker();

    /// The screens steer the globe before they first show it, so it gets ready this early.
    void onCreate() override;
    void update() override;

private:
    void turn();
    void resize();
    void move();
    void stressSelectedMarker();

    Ref<gfx::Camera> Camera_GUI;
    std::array<Ref<Object>, 6> markers_;
    Quat target_rot = maths::noRotation;
    float rotation = 0; ///< The yaw after the last frame.
    int scale_init = 1;
};
