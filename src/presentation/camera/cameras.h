#pragma once

#include "engine/core/objects/object.h"
#include "engine/render/camera.h"

class Camera_GradientBackground;

namespace anim {
class Animator;
}

// The cameras of the match scene, and how each stood at the start.
namespace Soccer {

inline Ref<gfx::Camera> Object_Soccer_Camera, Object_Soccer_Camera_Horizontal;
inline float Object_Soccer_Camera_OrthoSize = 0, Object_Soccer_Camera_OrthoSize_iPhoneX = 0;

/// The interface's cameras.
inline Ref<gfx::Camera> Object_GUI_World_Camera, Object_GUI_Overlay_Camera, Object_GUI_Tactics_Camera;

/// The cameras that follow the ball.
inline Ref<gfx::Camera> Camera_Follow_Isometric, Camera_Follow_Overhead, Camera_Follow_Overhead_Horizontal,
    Camera_Follow_Side, Camera_Follow_Behind, Camera_Follow_Behind_High, Camera_Follow_Retro;
inline Vec3 Camera_Follow_Isometric_pos_init, Camera_Follow_Overhead_pos_init,
    Camera_Follow_Overhead_Horizontal_pos_init, Camera_Follow_Side_pos_init, Camera_Follow_Behind_pos_init,
    Camera_Follow_Behind_High_pos_init, Camera_Follow_Retro_pos_init;
/// Where each following camera is heading.
inline Vec3 Camera_Follow_Isometric_target, Camera_Follow_Overhead_target, Camera_Follow_Overhead_Horizontal_target,
    Camera_Follow_Side_target, Camera_Follow_Behind_target, Camera_Follow_Behind_High_target,
    Camera_Follow_Retro_target;
inline float Camera_Follow_Isometric_High_fov_init = 0, Camera_Follow_Side_fov_init = 0,
             Camera_Follow_Behind_fov_init = 0, Camera_Follow_Behind_High_fov_init = 0,
             Camera_Follow_Retro_fov_init = 0;
/// The Euler angles of `Camera_Follow_Side`.
inline Vec3 Camera_Follow_Stands_angle_init;

/// The cameras that stand still.
inline Ref<gfx::Camera> Camera_Isometric, Camera_Side, Camera_Behind, Camera_Corner, Camera_World, Camera_Penalty;
inline float Camera_Isometric_fov_init = 0, Camera_Side_fov_init = 0, Camera_Behind_fov_init = 0,
             Camera_Corner_fov_init = 0, Camera_World_fov_init = 0, Camera_Penalty_fov_init = 0;

inline Ref<gfx::Camera> Camera_Cutscene, Camera_Background;
inline Ref<anim::Animator> Camera_Cutscene_Animator;
inline Ref<Camera_GradientBackground> Camera_Background_Gradient;

/// The camera mode that a screen forces; below 0 there is none.
inline int Camera_Override = -1;
/// The part of the pitch within which a camera follows the ball.
inline Rect Camera_Follow_Bounds;
/// False makes the next step of a following camera a jump.
inline bool Camera_Lerp = true;
/// From the main camera to the centre spot, at the last change of camera.
inline float cameraDistance = 0;

/// Looks up every camera, notes how it stands, and switches the interface's cameras to their starting state.
void FindCameras();

}
