/*
 * Runs a shake as a routine that displaces the camera once a frame and finally puts it back in its
 * resting pose. DoShake sets the strengths and the pose that ProcessShake then works from, and
 * moveRest may shift that pose in between.
 */
#include "presentation/camera/camera_shake.h"

#include "engine/core/objects/object.h"
#include "engine/core/random_points.h"
#include "presentation/camera/camera_effects.h"

namespace {

constexpr float turnPerStrength = 0.2f;

void showVignette(bool isShown)
{
    if (Soccer::effectVignette)
        Soccer::effectVignette->setEnabled(isShown);
}

}

void Camera_Shake::start()
{
    // Remembers a vignette that was already on, so that the end of a shake does not switch it off.
    chromaticLeaveOn = Soccer::effectVignette && Soccer::effectVignette->isEnabled();
}

void Camera_Shake::DoShake(float intensity, float decay)
{
    shakeIntensity = intensity > 0 ? intensity : shakeIntensity_init;
    shakeDecay = decay > 0 ? decay : shakeDecay_init;
    // Ends the loop of a shake in progress at its next check. The routine started below then finds
    // `isShakeRunning` set and goes straight to restoring the pose.
    currentShakeIntensity = 0;
    OriginalPos = object().position();
    // Nothing else turns most cameras, so a jolted rotation taken for the resting one would leave them askew for good.
    if (!isShakeRunning)
        OriginalRot = object().rotation();
    if (shakeIntensity >= shakeIntensity_init)
        showVignette(true);
    run(ProcessShake());
}

void Camera_Shake::moveRest(Vec3 offset, Quat rotation)
{
    OriginalPos += offset;
    OriginalRot = rotation;
}

Routine Camera_Shake::ProcessShake()
{
    if (!isShakeRunning) {
        isShakeRunning = true;
        currentShakeIntensity = shakeIntensity;
        while (currentShakeIntensity > 0) {
            jolt();
            // The defaults, 0.1 and 0.0025, give about 40 frames, however long each frame lasts.
            currentShakeIntensity -= shakeDecay;
            co_await Wait::nextFrame();
        }
        isShakeRunning = false;
    }

    object().setPosition(OriginalPos);
    object().setRotation(OriginalRot);
    if (!chromaticLeaveOn)
        showVignette(false);
}

void Camera_Shake::jolt()
{
    if (shakePosition)
        object().setPosition(OriginalPos + rng::insideSphere(random_, currentShakeIntensity));
    if (shakeRotation) {
        // Each jolt starts from the resting pose, so jolts do not pile up. At strength 0.1 each
        // part changes by at most 0.02.
        Quat rotation = OriginalRot;
        for (float* part : {&rotation.x, &rotation.y, &rotation.z, &rotation.w})
            *part += random_.real(-currentShakeIntensity, currentShakeIntensity) * turnPerStrength;
        object().setRotation(rotation);
    }
}
