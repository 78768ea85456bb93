#pragma once

#include "engine/render/camera.h"
#include "engine/render/effects.h"

class Camera_Shake;

namespace Soccer {

/// The main camera at the last `UpdateCameraEffects`.
inline Ref<gfx::Camera> Camera_Main_prev;

// The effects of the main camera; each is empty when that camera has none.
inline Ref<gfx::Blur> effectBlur;
inline Ref<Camera_Shake> cameraShake;
inline Ref<gfx::Vignette> effectChromaticAberration;
inline Ref<gfx::SunShafts> effectSunShafts;
inline Ref<gfx::TiltShift> effectTiltShift;
inline Ref<gfx::DepthOfField> effectDOF;
inline Ref<gfx::DistanceBlur> effectDOF_deprecated;

/// The overlay camera's own vignette, which a shake switches on.
inline Ref<gfx::Vignette> effectVignette;

/// Once a frame: takes over the effects of a new main camera, and blurs it while `screenBlur` is set.
void UpdateCameraEffects();

}
