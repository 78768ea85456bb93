/*
 * Provides rounding, angle, vector and rotation helpers that give a defined result at the edges,
 * such as zero lengths. The conversions to whole numbers all end in `truncateToInt`, and the
 * heading functions build on `repeat`. Directions pass through `unitOrZero`, so callers compare
 * with the zero vector to detect a missing direction.
 */
#include "engine/core/maths.h"

#include <cmath>
#include <limits>

namespace maths {
namespace {

constexpr float shortestDirection = 1e-5f;

template <class Vector>
Vector unitOrZero(Vector vector)
{
    const float size = length(vector);
    return size > shortestDirection ? vector / size : Vector(0);
}

// Rules compare these angles with limits, so rounding noise around 0 must not read as nearly 360.
float toCircle(double radians)
{
    constexpr float noise = 0.005f;
    const auto degrees = static_cast<float>(radians * radiansToDegrees);
    return std::abs(degrees) < noise ? 0 : repeat(degrees, 360);
}

}

int truncateToInt(float value)
{
    // This is 2 to the 31st, one more than the largest int, which a float cannot hold exactly.
    constexpr float limit = 2147483648.0f;
    if (std::isnan(value))
        return 0;
    if (value >= limit)
        return std::numeric_limits<int>::max();
    return value <= -limit ? std::numeric_limits<int>::min() : static_cast<int>(value);
}

int floorToInt(float value)
{
    return truncateToInt(std::floor(value));
}

int ceilToInt(float value)
{
    return truncateToInt(std::ceil(value));
}

int roundToInt(float value)
{
    return truncateToInt(std::nearbyint(value));
}

float repeat(float value, float length)
{
    // For -90 and 360 the floor of -0.25 is -1, which gives 270.
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value can round up to `length` itself, which lies outside the range, so it
    // becomes 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float deltaAngle(float from, float to)
{
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, returned as
    // -20.
    const float turn = repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float lerpAngle(float from, float to, float weight)
{
    return from + deltaAngle(from, to) * clamp01(weight);
}

float moveTowards(float from, float to, float maxStep)
{
    return std::abs(to - from) <= maxStep ? to : from + (to < from ? -maxStep : maxStep);
}

Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep)
{
    const float gap = distance(from, to);
    // The test for 0 matters when `maxStep` is negative: the first test then fails and the
    // division would be by zero.
    return gap <= maxStep || gap == 0 ? to : from + (to - from) / gap * maxStep;
}

Vec2 normalized(Vec2 vector)
{
    return unitOrZero(vector);
}

Vec3 normalized(Vec3 vector)
{
    return unitOrZero(vector);
}

float angleBetween(Vec3 a, Vec3 b)
{
    const float lengths = length(a) * length(b);
    // Rounding can push the quotient just past 1, where `acos` gives not-a-number.
    return lengths == 0 ? 0 : std::acos(clamp(dot(a, b) / lengths, -1.0f, 1.0f)) * radiansToDegrees;
}

bool isFinite(Vec3 vector)
{
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

Quat fromEuler(Vec3 degrees)
{
    return aboutAxis(degrees.y, up) * aboutAxis(degrees.x, right) * aboutAxis(degrees.z, forward);
}

Vec3 toEuler(Quat rotation)
{
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3 side = axes[0], top = axes[1], ahead = axes[2];
    const double level = std::hypot(ahead.x, ahead.z);
    const float pitch = toCircle(std::atan2(-ahead.y, level));

    constexpr double vertical = 1e-3;
    // Close to vertical, `ahead.x` and `ahead.z` are too small to give a heading, and yaw and roll
    // turn about the same line. The heading is read from the side axis instead.
    if (level < vertical)
        return {pitch, toCircle(std::atan2(-side.z, side.x)), 0};
    return {pitch, toCircle(std::atan2(ahead.x, ahead.z)), toCircle(std::atan2(side.y, top.y))};
}

Quat aboutAxis(float degrees, Vec3 axis)
{
    const Vec3 unit = normalized(axis);
    return unit == Vec3(0) ? noRotation : glm::angleAxis(degrees * degreesToRadians, unit);
}

Quat lookRotation(Vec3 direction, Vec3 upHint)
{
    const Vec3 ahead = normalized(direction);
    if (ahead == Vec3(0))
        return noRotation;

    Vec3 side = normalized(cross(upHint, ahead));
    // The hint is zero or parallel to the direction. A steep direction takes world right less its
    // part along `ahead`; a flatter one takes the level side.
    if (side == Vec3(0))
        side = std::abs(ahead.y) > 0.5f ? normalized(right - ahead * ahead.x) : normalized(cross(up, ahead));
    return glm::quat_cast(glm::mat3(side, cross(ahead, side), ahead));
}

Quat slerp(Quat from, Quat to, float weight)
{
    return weight >= 1 ? to : glm::normalize(glm::slerp(from, to, clamp01(weight)));
}

}
