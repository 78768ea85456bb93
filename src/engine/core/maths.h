#pragma once

// Space is left-handed with y up: looking along +z, +x is to the right. Angles are in degrees.
// `length`, `distance`, `dot` and `cross` of vectors are GLM's, found without a prefix.

#include <fmt/core.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Size = glm::ivec2; ///< Whole pixels across and up.
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// An upright rectangle from its lower-left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static constexpr Rect fromCorners(Vec2 low, Vec2 high) { return {low.x, low.y, high.x - low.x, high.y - low.y}; }

    constexpr float xMin() const { return x; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMin() const { return y; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }

    /// Half-open: the lower and left edges are inside, the upper and right ones are not.
    constexpr bool contains(Vec2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }

    bool operator==(const Rect&) const = default;
};

/// A half-line; `direction` has length 1.
struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};

    Vec3 at(float distance) const { return origin + direction * distance; }
};

namespace maths {

inline constexpr float pi = 3.14159265358979f;
inline constexpr float degreesToRadians = pi / 180;
inline constexpr float radiansToDegrees = 180 / pi;

inline constexpr Vec3 right{1, 0, 0};
inline constexpr Vec3 up{0, 1, 0};
inline constexpr Vec3 forward{0, 0, 1};
inline constexpr Quat noRotation{1, 0, 0, 0};

/// Unlike `std::clamp` it accepts crossed bounds: the lower one is tested first.
template <class T>
constexpr T clamp(T value, T low, T high)
{
    return value < low ? low : value > high ? high : value;
}

constexpr float clamp01(float value)
{
    return clamp(value, 0.0f, 1.0f);
}

/// Between two numbers, vectors or colours. The weight is clamped, and 1 gives `to` exactly.
template <class T>
constexpr T lerp(const T& from, const T& to, float weight)
{
    return weight >= 1 ? to : from + (to - from) * clamp01(weight);
}

/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
constexpr float inverseLerp(float from, float to, float value)
{
    return from == to ? 0 : clamp01((value - from) / (to - from));
}

/// Drops the fraction. Saturates where a plain cast would be undefined; not-a-number gives 0.
int truncateToInt(float value);
int floorToInt(float value);
int ceilToInt(float value);
/// To the nearest whole number, a half to the even neighbour.
int roundToInt(float value);

/// `value` wrapped into [0, length).
float repeat(float value, float length);
/// The shortest turn from one heading to another, from -180 to 180.
float deltaAngle(float from, float to);
/// Between two headings the short way round; the weight is clamped.
float lerpAngle(float from, float to, float weight);

/// A step of at most `maxStep` that never overshoots.
float moveTowards(float from, float to, float maxStep);
Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep);

/// Length 1, or zero for a vector too short to have a direction.
Vec2 normalized(Vec2 vector);
Vec3 normalized(Vec3 vector);
/// The unsigned angle between two directions; 0 when either is zero.
float angleBetween(Vec3 a, Vec3 b);
bool isFinite(Vec3 vector);

/// From a point to the nearest one on the straight line between two others.
template <class Vector>
float distanceToSegment(Vector point, Vector from, Vector to)
{
    const Vector along = normalized(to - from);
    return distance(point, from + along * clamp(dot(point - from, along), 0.0f, distance(from, to)));
}

/// Turns about z, then x, then y. A yaw (y) of 90 maps +z to +x.
Quat fromEuler(Vec3 degrees);
/// Each angle in [0, 360). Looking straight up or down, the whole turn is reported as yaw.
Vec3 toEuler(Quat rotation);
Quat aboutAxis(float degrees, Vec3 axis);
/// The rotation whose +z is `direction`; none for a zero direction.
Quat lookRotation(Vec3 direction, Vec3 upHint = up);
/// Between two rotations the short way round; the weight is clamped.
Quat slerp(Quat from, Quat to, float weight);

}

/// Vectors print as "(1.5, 0, -2)".
template <glm::length_t Count>
struct fmt::formatter<glm::vec<Count, float>> : fmt::formatter<fmt::string_view> {
    auto format(const glm::vec<Count, float>& vector, fmt::format_context& context) const
    {
        for (glm::length_t i = 0; i < Count; ++i)
            fmt::format_to(context.out(), "{}{}", i == 0 ? "(" : ", ", vector[i]);
        return fmt::format_to(context.out(), ")");
    }
};
