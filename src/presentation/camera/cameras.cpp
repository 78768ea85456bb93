/*
 * Finds the scene's cameras by name and fills the shared handles and starting values that the rest
 * of the camera code builds on. FindCameras has to run before SetCamera, which uses the handles
 * and also overwrites fields of view and the orthographic size. Taken later, the notes would hold
 * adjusted values instead of the original ones.
 */
#include "presentation/camera/cameras.h"

#include "engine/animation/animator.h"
#include "engine/core/objects/stage.h"
#include "presentation/camera/camera_effects.h"
#include "presentation/scenery/gradient_background.h"

namespace Soccer {
namespace {

constexpr float notchedScreenAllowance = 4.25f;

/// A camera's name in the scene, and where its handle and its starting values are kept.
struct Lookup {
    // Must match the object's name in the scene exactly, including spaces and underscores.
    std::string_view name;
    Ref<gfx::Camera>& camera;
    // Null where no starting value is kept for this camera; the same goes for the position.
    float* fieldOfView = nullptr;
    Vec3* position = nullptr;
};

// The rows hold references and pointers to the globals, so the table can be constant while
// FindCameras writes through it.
constexpr Lookup lookups[] = {
    {"Main Camera", Object_Soccer_Camera},
    {"Main Camera Horiz", Object_Soccer_Camera_Horizontal},
    {"GUI World Camera", Object_GUI_World_Camera},
    {"GUI Overlay Camera", Object_GUI_Overlay_Camera},
    {"GUI Tactics Camera", Object_GUI_Tactics_Camera},
    {"Camera Follow Isometric", Camera_Follow_Isometric, &Camera_Follow_Isometric_High_fov_init,
     &Camera_Follow_Isometric_pos_init},
    {"Camera Follow Overhead", Camera_Follow_Overhead, nullptr, &Camera_Follow_Overhead_pos_init},
    {"Camera Follow Overhead Horiz", Camera_Follow_Overhead_Horizontal, nullptr,
     &Camera_Follow_Overhead_Horizontal_pos_init},
    {"Camera Follow Side", Camera_Follow_Side, &Camera_Follow_Side_fov_init, &Camera_Follow_Side_pos_init},
    {"Camera Follow Behind", Camera_Follow_Behind, &Camera_Follow_Behind_fov_init, &Camera_Follow_Behind_pos_init},
    {"Camera Follow Behind High", Camera_Follow_Behind_High, &Camera_Follow_Behind_High_fov_init,
     &Camera_Follow_Behind_High_pos_init},
    {"Camera Isometric", Camera_Isometric, &Camera_Isometric_fov_init},
    {"Camera Side", Camera_Side, &Camera_Side_fov_init},
    {"Camera Behind", Camera_Behind, &Camera_Behind_fov_init},
    {"Camera Corner", Camera_Corner, &Camera_Corner_fov_init},
    {"Camera World", Camera_World, &Camera_World_fov_init},
    {"Camera Follow Retro", Camera_Follow_Retro, &Camera_Follow_Retro_fov_init, &Camera_Follow_Retro_pos_init},
    {"Camera Penalty", Camera_Penalty, &Camera_Penalty_fov_init},
    {"Camera Cutscene", Camera_Cutscene},
    {"Camera_Background", Camera_Background},
};

void switchWithObject(gfx::Camera& camera, bool isOn)
{
    camera.setEnabled(isOn);
    camera.object().setActive(isOn);
}

}

void FindCameras()
{
    for (const Lookup& lookup : lookups) {
        lookup.camera = stage::find<gfx::Camera>(lookup.name);
        if (lookup.fieldOfView)
            *lookup.fieldOfView = lookup.camera->fieldOfView;
        if (lookup.position)
            *lookup.position = lookup.camera->object().position();
    }
    // From here on the code reads through handles that the loop has just filled, so it cannot move
    // above it.
    Object_Soccer_Camera_OrthoSize = Object_Soccer_Camera->orthographicSize;
    // A larger orthographic size shows more of the pitch: a camera that starts at 50 would get
    // 54.25 on a notched screen. SetCamera chooses between the two sizes.
    Object_Soccer_Camera_OrthoSize_iPhoneX = Object_Soccer_Camera_OrthoSize + notchedScreenAllowance;
    Camera_Follow_Stands_angle_init = Camera_Follow_Side->object().euler();
    Camera_Cutscene_Animator = stage::componentOf<anim::Animator>(Camera_Cutscene->object());
    Camera_Background_Gradient = stage::componentOf<Camera_GradientBackground>(Camera_Background->object());

    // Of the interface's cameras only the overlay starts switched on. Each camera and its object
    // change together, so neither is left on without the other.
    switchWithObject(*Object_GUI_World_Camera, false);
    switchWithObject(*Object_GUI_Overlay_Camera, true);
    switchWithObject(*Object_GUI_Tactics_Camera, false);
    // The vignette sits on the overlay camera. It starts switched off, and Camera_Shake shows it
    // for strong shakes.
    effectVignette = stage::componentOf<gfx::Vignette>(Object_GUI_Overlay_Camera->object());
    effectVignette->setEnabled(false);
}

}
