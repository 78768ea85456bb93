#pragma once

#include "engine/core/enum_names.h"
#include "engine/core/maths.h"

// Times are absolute, on the fixed-step clock.
namespace Game_GlobalFunc {

/// The curves of `lerp`.
NAMED_ENUM(Lerp_Type, NONE, LINEAR, EASE_OUT, EASE_IN, EASE_OUT_EXPONENTIAL, EASE_IN_EXPONENTIAL, SMOOTHSTEP,
           SMOOTHSTEP_EXPONENTIAL);

/// A number that counts evenly from one value to another.
struct Lerp {
    bool lerp = false; ///< It is running.
    float current = 0;
    int current_int = 0;
    float start = 0;
    float end = 0;
    float time_start = 0;
    float time_end = 0;
};

/// The value now; `end` from `time_end` on. Before `time_start` the curve runs on backwards.
float lerp(float start, float end, float time_start, float time_end, Lerp_Type type);
/// The position now, easing strongly in and out.
Vec3 move(Vec3 start, Vec3 end, float time_start, float time_end);
/// The position now, easing in. Only for times between the two.
Vec3 moveExponential(Vec3 start, Vec3 end, float time_start, float time_end);

/// Starts a count. `current_int` keeps its value until the first update.
void lerpInit(Lerp& lerpNum, float start, float end, float time_start, float time_end);
/// Brings a running count up to now; it stops on reaching its end.
void lerpUpdate(Lerp& lerpNum);

/// A triangle wave between 0 and `max_alpha` that moves by `speed` a second.
float textFlash(float max_alpha, float speed);

}
