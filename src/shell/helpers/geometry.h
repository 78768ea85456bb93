#pragma once

#include "engine/core/maths.h"

class Object;

namespace gfx {
class Camera;
}

// A heading is in degrees: 0 along +y, growing clockwise towards +x.
namespace Game_GlobalFunc {

/// The heading from one point to another, in (-180, 180]; 0 for equal points.
float Angle(Vec2 p1, Vec2 p2);
/// The same in [0, 360); 90 for equal points.
float Angle360(Vec2 p1, Vec2 p2);
/// `angle1` less `angle2`, the short way round: from -180 to 180.
float DeltaAngle(float angle1, float angle2);

/// A place in the world as a point of the pitch.
inline Vec2 convertToVector2(Vec3 vector)
{
    return {vector.x, vector.z};
}

/// Whether two numbers are more than a quarter apart. The tolerance is only the caller's note: the quarter is fixed.
inline bool isDifferent(float compare01, float compare02, [[maybe_unused]] float tolerance = 0.25f)
{
    return std::abs(compare01 - compare02) > 0.25f;
}

/// Whether `obj02` lies within `angle` of where `obj01` faces.
bool isInFront(const Object& obj01, const Object& obj02, float angle);
bool isFacingEachOther(const Object& obj01, const Object& obj02, float angle);
/// Where to run to meet a moving target: its place a frame from now, at a footballer's height.
Vec3 moveToIntercept(const Object& target, Vec3 target_movementVector, float targetSpeed);

/// A direction on the screen as one on the pitch, by the main camera's yaw; unchanged while there is no such camera.
Vec2 AngleRotate(Vec2 vector);
/// Turns `from` one frame's step towards `target`.
void CameraLookAt(Object& from, const Object& target);
/// Whether a pointer position is near enough the screen to cast a ray from; logs one that is not.
bool CheckRayPosition(Vec2 pos);
/// Where the camera shows a point on a canvas of that size, from the canvas's centre.
Vec2 WorldToCanvas(Vec2 canvasSize, Vec3 worldPoint, const gfx::Camera& camera);

}
