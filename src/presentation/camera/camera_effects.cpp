/*
 * Keeps the shared effect references on the current main camera and switches its blur. The effects
 * are looked up only when the camera differs from Camera_Main_prev, but the blur is compared on
 * each call.
 */
#include "presentation/camera/camera_effects.h"

#include "engine/core/objects/object.h"
#include "menus/tutorial/tutorial.h"
#include "presentation/camera/camera_shake.h"
#include "presentation/settings/draw_quality.h"
#include "shell/globals/global_vars.h"

namespace Soccer {
namespace {

// The type of each reference selects the component that it receives, so a further effect needs
// only another argument.
template <class... Effects>
void fetchFrom(const Object& camera, Ref<Effects>&... effects)
{
    ((effects = camera.get<Effects>()), ...);
}

}

void UpdateCameraEffects()
{
    gfx::Camera* camera = gfx::Camera::main();
    if (camera && Camera_Main_prev != camera) {
        fetchFrom(camera->object(), effectBlur, cameraShake, effectChromaticAberration, effectSunShafts,
                  effectTiltShift, effectDOF, effectDOF_deprecated);
        // Runs after the fetch, when the references already belong to the new camera.
        GUI_OnSlider::SetCameraEffects();
        Camera_Main_prev = camera;
    }
    // A lesson pauses the game too, but the user has to see the pitch that it talks about.
    const bool isBlurred = Game_GlobalVar::screenBlur && !Tutorial_Manager::isAnyTutorialShowing();
    if (effectBlur && effectBlur->isEnabled() != isBlurred)
        effectBlur->setEnabled(isBlurred);
}

}
