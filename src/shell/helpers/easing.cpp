/*
 * Turns the fixed-step clock into a fraction of a time span, bends it by a curve and blends two
 * values with the result. A `Lerp` keeps such a count between frames: `lerpInit` must fill it
 * before `lerpUpdate` has anything to advance.
 */
#include "shell/helpers/easing.h"

#include "engine/core/clocks.h"

namespace Game_GlobalFunc {
namespace {

/// 0 at the start and 1 at the end, not clamped. A span of no length is over as soon as it begins.
float progress(float time_start, float time_end)
{
    // Without this an empty span would divide by zero.
    if (time_start == time_end)
        return clocks::now() < time_start ? 0 : 1;
    return (clocks::now() - time_start) / (time_end - time_start);
}

float eased(float t, Lerp_Type type)
{
    const float quarterTurn = t * maths::pi / 2;
    switch (type) {
    case Lerp_Type::EASE_OUT: return std::sin(quarterTurn);
    case Lerp_Type::EASE_IN: return 1 - std::cos(quarterTurn);
    case Lerp_Type::EASE_OUT_EXPONENTIAL:
    case Lerp_Type::EASE_IN_EXPONENTIAL: return std::sin(quarterTurn) * std::sin(quarterTurn);
    case Lerp_Type::SMOOTHSTEP: return t * t * (3 - 2 * t);
    case Lerp_Type::SMOOTHSTEP_EXPONENTIAL: return t * t * t * (t * (6 * t - 15) + 10);
    default: return t;
    }
}

}

float lerp(float start, float end, float time_start, float time_end, Lerp_Type type)
{
    const float t = progress(time_start, time_end);
    // The curve is dropped from `time_end` on because it would turn back: at t = 2, `EASE_OUT` is
    // 0 again.
    return maths::lerp(start, end, clocks::now() < time_end ? eased(t, type) : t);
}

Vec3 move(Vec3 start, Vec3 end, float time_start, float time_end)
{
    const float t = maths::clamp01(progress(time_start, time_end));
    // Smoothing twice flattens both ends: 0.25 becomes 0.156 and then 0.066.
    return maths::lerp(start, end, eased(eased(t, Lerp_Type::SMOOTHSTEP), Lerp_Type::SMOOTHSTEP));
}

Vec3 moveExponential(Vec3 start, Vec3 end, float time_start, float time_end)
{
    return maths::lerp(start, end, eased(progress(time_start, time_end), Lerp_Type::EASE_IN));
}

void lerpInit(Lerp& lerpNum, float start, float end, float time_start, float time_end)
{
    lerpNum = {true, start, lerpNum.current_int, start, end, time_start, time_end};
}

void lerpUpdate(Lerp& lerpNum)
{
    if (!lerpNum.lerp)
        return;

    lerpNum.current = lerp(lerpNum.start, lerpNum.end, lerpNum.time_start, lerpNum.time_end, Lerp_Type::LINEAR);
    // Truncated, so 2.9 still counts as 2.
    lerpNum.current_int = maths::truncateToInt(lerpNum.current);
    lerpNum.lerp = lerpNum.current != lerpNum.end;
}

float textFlash(float max_alpha, float speed)
{
    if (max_alpha <= 0)
        return 0;
    // With `max_alpha` 1 and `speed` 1 it gives 0 at 0 s, 1 at 1 s, 0.5 at 1.5 s and 0 at 2 s.
    return max_alpha - std::abs(maths::repeat(clocks::now() * speed, 2 * max_alpha) - max_alpha);
}

}
