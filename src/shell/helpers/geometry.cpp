/*
 * Works out headings, facing and movement on the pitch, and converts between screen, world and
 * canvas. Both heading functions fold the same raw angle into different ranges. Steps that depend
 * on time use the frame time, so they are meant to be repeated every frame.
 */
#include "shell/helpers/geometry.h"

#include "engine/core/clocks.h"
#include "engine/core/objects/object.h"
#include "engine/render/camera.h"
#include "engine/system/screen.h"
#include "shell/debug_log.h"

#include <algorithm>

namespace Game_GlobalFunc {
namespace {

/// From -90 to 270.
float unfoldedHeading(Vec2 from, Vec2 to)
{
    // The sign change makes the angle clockwise and the 90 moves zero to +y: a point towards +x
    // gives 90, one towards -x gives -90.
    return std::atan2(to.y - from.y, to.x - from.x) * -180 / maths::pi + 90;
}

}

float Angle(Vec2 p1, Vec2 p2)
{
    if (p1 == p2)
        return 0;
    const float heading = unfoldedHeading(p1, p2);
    // Only the part above 180 needs folding: 269 becomes -91.
    return heading > 180 ? heading - 360 : heading;
}

float Angle360(Vec2 p1, Vec2 p2)
{
    const float heading = unfoldedHeading(p1, p2);
    return heading < 0 ? maths::repeat(heading, 360) : heading;
}

float DeltaAngle(float angle1, float angle2)
{
    // 350 less 10 is 340, which comes out as -20.
    return std::remainder(angle1 - angle2, 360.0f);
}

bool isInFront(const Object& obj01, const Object& obj02, float angle)
{
    // The angle is allowed on either side, so the whole cone is twice as wide.
    return angle >= maths::angleBetween(obj01.forward(), obj02.position() - obj01.position());
}

bool isFacingEachOther(const Object& obj01, const Object& obj02, float angle)
{
    return isInFront(obj01, obj02, angle) && isInFront(obj02, obj01, angle);
}

Vec3 moveToIntercept(const Object& target, Vec3 target_movementVector, float targetSpeed)
{
    const Vec3 ahead = target.position() + target_movementVector * targetSpeed * clocks::frameTime();
    return {ahead.x, 1, ahead.z};
}

Vec2 AngleRotate(Vec2 vector)
{
    const gfx::Camera* camera = gfx::Camera::main();
    const float yaw = camera ? camera->object().euler().y * maths::degreesToRadians : 0;
    // At a yaw of 90 degrees, up on the screen, (0, 1), becomes (1, 0) on the pitch.
    return {vector.x * std::cos(yaw) + vector.y * std::sin(yaw), -vector.x * std::sin(yaw) + vector.y * std::cos(yaw)};
}

void CameraLookAt(Object& from, const Object& target)
{
    constexpr float turnRate = 5;
    const Quat facing = maths::lookRotation(target.position() - from.position());
    // Covers a share of the remaining turn, a tenth at 0.02 s a frame, so it slows as it nears the
    // target.
    from.setRotation(maths::slerp(from.rotation(), facing, clocks::frameTime() * turnRate));
}

bool CheckRayPosition(Vec2 pos)
{
    const Size size = screen::size();
    // The longer side bounds both axes, in either orientation.
    const auto limit = static_cast<float>(std::max(size.x, size.y));
    const bool isRefused = std::abs(pos.x) >= limit || std::abs(pos.y) >= limit;
    if (isRefused)
        Debug_Log::Out(4, Debug_Log::RED,
                       "Game_GlobalFunc.CheckRayPosition: Error! pos = {} Screen.width = {}, Screen.height = {}", pos,
                       size.x, size.y);
    return !isRefused;
}

Vec2 WorldToCanvas(Vec2 canvasSize, Vec3 worldPoint, const gfx::Camera& camera)
{
    const Vec2 viewportPoint = Vec2(camera.worldToScreen(worldPoint)) / Vec2(camera.pixelSize());
    // Moves the origin from the corner to the centre: on an 800 by 600 canvas, the viewport's (1,
    // 1) becomes (400, 300).
    return viewportPoint * canvasSize - canvasSize * 0.5f;
}

}
