#pragma once

#include "engine/core/maths.h"
#include "engine/core/objects/component.h"
#include "engine/core/random.h"

/// Jolts its camera round the pose it had, more weakly with every frame.
class Camera_Shake : public Component {
public:
    bool shakePosition = true;
    bool shakeRotation = true;
    /// The default strength; a shake at least this strong also shows the vignette.
    float shakeIntensity_init = 0.1f;
    /// The default loss of strength a frame.
    float shakeDecay_init = 0.0025f;

    /// 0 stands for the default. A request during a shake ends that shake and starts none.
    void DoShake(float intensity, float decay);

    /// Moves the pose that a running shake jolts round, and leaves the camera in at its end, by `offset` and to
    /// `rotation`: for a camera that takes another stance in the middle of a shake.
    void moveRest(Vec3 offset, Quat rotation);

    void start() override;

private:
    Routine ProcessShake();
    void jolt();

    float shakeIntensity = 0;
    float shakeDecay = 0;
    float currentShakeIntensity = 0;
    Vec3 OriginalPos;
    Quat OriginalRot = maths::noRotation;
    bool isShakeRunning = false;
    bool chromaticLeaveOn = false;
    rng::Stream random_{1};
};
