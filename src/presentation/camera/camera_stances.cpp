#include "presentation/camera/camera_stances.h"

#include "engine/core/objects/object.h"
#include "presentation/camera/camera_shake.h"

Camera_Stances::Camera_Stances(Stance portrait, Stance landscape, Vec3& home)
    : portrait_(portrait), landscape_(landscape), home_(&home)
{
}

void Camera_Stances::fitTo(bool isPortrait)
{
    const Stance& stance = isPortrait ? portrait_ : landscape_;
    const Vec3 offset = stance.position - *home_;
    object().setPosition(object().position() + offset);
    object().setEuler(stance.euler);
    *home_ = stance.position;
    // A goal's shake still running would otherwise put the camera back in the stance it left.
    if (auto* shake = object().tryGet<Camera_Shake>())
        shake->moveRest(offset, object().rotation());
}
