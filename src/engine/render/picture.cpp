/*
 * Creates, loads and saves pictures of four-byte pixels. A `Picture` starts with its bottom row
 * and an SDL surface with its top one, so `load` and `savePng` both go through `rowOf`, which
 * flips them. `Surface` frees what SDL allocated on every way out.
 */
#include "engine/render/picture.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace gfx {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Null is accepted, and then nothing is freed.
Surface own(SDL_Surface* surface)
{
    return {surface, &SDL_FreeSurface};
}

// Image files run from the top down.
void* rowOf(const SDL_Surface& surface, int y)
{
    // `pitch` counts bytes and may include padding after the pixels. With a height of 3, y = 0
    // gives stored row 2.
    return static_cast<char*>(surface.pixels) + static_cast<std::ptrdiff_t>(surface.h - 1 - y) * surface.pitch;
}

std::uint8_t toByte(float share)
{
    // The comparison also sends NaN to 0. Adding 0.5 rounds: a share of 0.5 becomes 128.
    return static_cast<std::uint8_t>(share > 0 ? std::min(share, 1.0f) * 255 + 0.5f : 0);
}

}

Pixel Pixel::of(Color color)
{
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

Picture::Picture(Size size, Color fill) : size(size), pixels(static_cast<std::size_t>(size.x) * size.y, Pixel::of(fill))
{
}

Picture Picture::paint(Size size, const std::function<Color(Vec2)>& colorAt)
{
    Picture picture(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x)
            picture.at(x, y) = Pixel::of(colorAt((Vec2(x, y) + 0.5f) / Vec2(size)));
    }
    return picture;
}

std::optional<Picture> Picture::load(const std::filesystem::path& file)
{
    const Surface stored = own(IMG_Load(file.c_str()));
    // This format has the bytes of `Pixel` in the same order on every platform, so whole rows can
    // be copied. A failed load or conversion ends as null.
    const Surface image = own(stored ? SDL_ConvertSurfaceFormat(stored.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!image)
        return std::nullopt;

    Picture picture({image->w, image->h});
    for (int y = 0; y < image->h; ++y)
        std::copy_n(static_cast<const Pixel*>(rowOf(*image, y)), image->w, &picture.at(0, y));
    return picture;
}

bool Picture::savePng(const std::filesystem::path& file) const
{
    const Surface image = own(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32));
    // Without pixels there would be no first element to take the address of below.
    if (!image || pixels.empty())
        return false;

    for (int y = 0; y < size.y; ++y)
        std::memcpy(rowOf(*image, y), &pixels[static_cast<std::size_t>(y) * size.x], size.x * sizeof(Pixel));
    return IMG_SavePNG(image.get(), file.c_str()) == 0;
}

}
