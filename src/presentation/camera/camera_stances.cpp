#include "presentation/camera/camera_stances.h"

#include "engine/core/objects/object.h"

Camera_Stances::Camera_Stances(Stance portrait, Stance landscape, Vec3& home)
    : portrait_(portrait), landscape_(landscape), home_(&home)
{
}

void Camera_Stances::fitTo(bool isPortrait)
{
    const Stance& stance = isPortrait ? portrait_ : landscape_;
    object().setPosition(object().position() + stance.position - *home_);
    object().setEuler(stance.euler);
    *home_ = stance.position;
}
