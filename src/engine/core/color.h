#pragma once

/// Red, green, blue and opacity, each from 0 to 1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    /// From whole numbers 0 to 255.
    static constexpr Color bytes(int r, int g, int b, int a = 255)
    {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker (below 1) or lighter (above 1), at the same opacity.
    constexpr Color shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

namespace colors {

inline constexpr Color clear{0, 0, 0, 0};
inline constexpr Color black{0, 0, 0};
inline constexpr Color grey{0.5f, 0.5f, 0.5f};
inline constexpr Color white{1, 1, 1};
inline constexpr Color red{1, 0, 0};
inline constexpr Color green{0, 1, 0};
inline constexpr Color blue{0, 0, 1};
inline constexpr Color cyan{0, 1, 1};
inline constexpr Color magenta{1, 0, 1};
/// A warm yellow, not the pure one.
inline constexpr Color yellow = Color::bytes(255, 235, 4);

}
