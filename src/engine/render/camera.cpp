/*
 * Keeps the shared list of cameras that are switched on, and converts between world space, pixels
 * and clip space. Enabling a camera appends it and disabling takes it out, so the list is in the
 * order of enabling. Both pixel conversions measure the view with halfExtent, which keeps them
 * each other's inverse.
 */
#include "engine/render/camera.h"

#include "engine/core/objects/object.h"
#include "engine/render/texture.h"
#include "engine/system/screen.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace gfx {
namespace {

std::vector<Camera*> shownCameras;
Ref<Camera> overlayCamera;

// Half the width and height of what the camera sees at that distance.
Vec2 halfExtent(const Camera& camera, float distance)
{
    // A field of view of 60 reaches 10 * tan(30 degrees) = 5.77 up and down at a distance of 10;
    // an orthographic view ignores the distance.
    const float height = camera.isOrthographic ? camera.orthographicSize
                                               : distance * std::tan(camera.fieldOfView * maths::degreesToRadians / 2);
    return {height * camera.aspect(), height};
}

}

Camera* Camera::main()
{
    const auto found = std::ranges::find_if(shownCameras, &Camera::isMain);
    return found == shownCameras.end() ? nullptr : *found;
}

const std::vector<Camera*>& Camera::shown()
{
    return shownCameras;
}

bool Camera::isOverlayShown()
{
    return !overlayCamera || overlayCamera->isShown();
}

Size Camera::pixelSize() const
{
    // At least one pixel each way, so that aspect never divides by zero.
    return glm::max(target ? target->size() : screen::size(), 1);
}

float Camera::aspect() const
{
    const Vec2 size = pixelSize();
    return size.x / size.y;
}

Mat4 Camera::worldToClip(float aspect) const
{
    const float height = orthographicSize, width = height * aspect;
    const Mat4 projection =
        isOrthographic ? glm::orthoLH_NO(-width, width, -height, height, nearPlane, farPlane)
                       : glm::perspectiveLH_NO(fieldOfView * maths::degreesToRadians, aspect, nearPlane, farPlane);
    // A point is translated first, then turned by the inverse rotation, then projected.
    return translate(projection * mat4_cast(conjugate(object().rotation())), -object().position());
}

Vec3 Camera::worldToScreen(Vec3 point) const
{
    const Vec3 local = conjugate(object().rotation()) * (point - object().position());
    // In perspective, a point in the camera's own plane would divide by zero, so the near plane's
    // extent is used.
    const Vec2 fromCentre = Vec2(local) / halfExtent(*this, local.z == 0 ? nearPlane : local.z);
    return {(fromCentre + 1.0f) / 2.0f * Vec2(pixelSize()), local.z};
}

Vec3 Camera::screenToWorld(Vec3 point) const
{
    const Vec2 fromCentre = Vec2(point) / Vec2(pixelSize()) * 2.0f - 1.0f;
    return object().position() + object().rotation() * Vec3{fromCentre * halfExtent(*this, point.z), point.z};
}

Ray Camera::screenRay(Vec2 pixel) const
{
    const Vec3 origin = screenToWorld({pixel, nearPlane});
    return {origin, maths::normalized(screenToWorld({pixel, farPlane}) - origin)};
}

void Camera::onEnable()
{
    shownCameras.push_back(this);
    if (carriesOverlay)
        overlayCamera = this;
}

void Camera::onDisable()
{
    // overlayCamera stays set: isOverlayShown asks it whether it is shown, and an empty reference
    // would make the answer true.
    std::erase(shownCameras, this);
}

}
