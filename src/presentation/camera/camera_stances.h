#pragma once

#include "engine/core/maths.h"
#include "engine/core/objects/component.h"

/// Gives a following camera one stance for an upright screen and another for a wide one, which is too low to show the
/// length of the pitch from the same place.
class Camera_Stances : public Component {
public:
    /// Where the camera stands, and how it is turned, with the ball on the centre spot.
    struct Stance {
        Vec3 position, euler;
    };

    /// `home` is where the camera's following reads that position.
    Camera_Stances(Stance portrait, Stance landscape, Vec3& home);

    /// Takes the orientation's stance, over the same part of the pitch.
    void fitTo(bool isPortrait);

private:
    Stance portrait_, landscape_;
    Vec3* home_;
};
