/*
 * Keeps the enabled camera on the ball. `CameraFollow` takes the first camera in the table that is
 * on and slides it by the ball's place; the side camera slides or turns, and the corner camera
 * only turns. Starting offsets, targets and the `Camera_Lerp` flag are globals shared with the
 * rest of the game.
 */
#include "match/follow_camera.h"

#include "engine/core/clocks.h"
#include "match/ball/ball.h"
#include "match/ball/referee.h"
#include "presentation/camera/cameras.h"
#include "shell/globals/global_vars.h"
#include "shell/helpers/geometry.h"

namespace Soccer {
namespace {

/// The share of the remaining way that a camera covers in a second.
constexpr float glideRate = 5;

bool isOn(const Ref<gfx::Camera>& camera)
{
    return camera && camera->isEnabled();
}

// The camera keeps its starting offset from the centre spot, and applies it to the ball.
void CameraFollow_InBounds(Object& camera, Vec3& target, Vec3 init)
{
    if (!Game_GlobalVar::Camera_Follow)
        return;

    const Rect& bounds = Camera_Follow_Bounds;
    // The ball's flat y becomes depth: an offset of (0, 20, -30) and a ball at (5, 10) within the
    // bounds give (5, 20, -20). Beyond the bounds the camera stops at their edge.
    target = init + Vec3(maths::clamp(ballPosRect.x, bounds.xMin(), bounds.xMax()), 0,
                         maths::clamp(ballPosRect.y, bounds.yMin(), bounds.yMax()));
    // At 60 frames a second a glide covers about 8% of the remaining way each frame. With
    // `Camera_Lerp` false the camera jumps instead, once, since the flag is set again straight
    // after.
    camera.setPosition(Camera_Lerp ? maths::lerp(camera.position(), target, clocks::frameTime() * glideRate) : target);
    Camera_Lerp = true;
}

void watchFromTheStands(Object& camera)
{
    // With following on, the angle is fixed and the camera slides; otherwise it stays in place and
    // turns to the ball.
    if (Game_GlobalVar::Camera_Follow) {
        camera.setEuler(Camera_Follow_Stands_angle_init);
        CameraFollow_InBounds(camera, Camera_Follow_Side_target, Camera_Follow_Side_pos_init);
    } else {
        camera.setPosition(Camera_Follow_Side_pos_init);
        Game_GlobalFunc::CameraLookAt(camera, ball->object());
    }
}

// Holds references, so the table sees cameras and offsets that are assigned after it was built.
struct Follower {
    const Ref<gfx::Camera>& camera;
    Vec3& target;
    const Vec3& init;
};

constexpr Follower followers[] = {
    {Camera_Follow_Isometric, Camera_Follow_Isometric_target, Camera_Follow_Isometric_pos_init},
    {Camera_Follow_Overhead, Camera_Follow_Overhead_target, Camera_Follow_Overhead_pos_init},
    {Camera_Follow_Overhead_Horizontal, Camera_Follow_Overhead_Horizontal_target,
     Camera_Follow_Overhead_Horizontal_pos_init},
    {Camera_Follow_Behind, Camera_Follow_Behind_target, Camera_Follow_Behind_pos_init},
    {Camera_Follow_Behind_High, Camera_Follow_Behind_High_target, Camera_Follow_Behind_High_pos_init},
    {Camera_Follow_Retro, Camera_Follow_Retro_target, Camera_Follow_Retro_pos_init},
};

}

void CameraFollow()
{
    // Once the ball is off the pitch and in neither net, the camera stays where it was.
    if (!ball || !(Football::pitchBounds.contains(ballPosRect) || referee::isInEitherNet(ball->getPos())))
        return;

    for (const Follower& follower : followers) {
        if (isOn(follower.camera))
            return CameraFollow_InBounds(follower.camera->object(), follower.target, follower.init);
    }
    if (isOn(Camera_Follow_Side))
        watchFromTheStands(Camera_Follow_Side->object());
    else if (isOn(Camera_Corner))
        Game_GlobalFunc::CameraLookAt(Camera_Corner->object(), ball->object());
}

}
