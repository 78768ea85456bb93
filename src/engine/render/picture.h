#pragma once

#include "engine/core/color.h"
#include "engine/core/maths.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace gfx {

/// A colour in four bytes; the opacity is not multiplied in.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;

    /// The nearest pixel; components are clamped.
    static Pixel of(Color color);

    constexpr Color color() const { return Color::bytes(r, g, b, a); }
    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, row by row from the lower left, like every other coordinate of the engine.
struct Picture {
    Size size;
    std::vector<Pixel> pixels;

    Picture() = default;
    explicit Picture(Size size, Color fill = colors::clear);

    /// Asks `colorAt` for each pixel's centre, given from (0, 0) at the lower left to (1, 1) at the upper right.
    static Picture paint(Size size, const std::function<Color(Vec2)>& colorAt);
    /// Reads an image file; empty when it cannot be read.
    static std::optional<Picture> load(const std::filesystem::path& file);

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
    Pixel at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }

    /// Writes an upright PNG file, replacing any; false when it cannot.
    bool savePng(const std::filesystem::path& file) const;
};

}
