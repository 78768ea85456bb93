#include "scene/window_icon.h"

namespace scene {
namespace {

constexpr int pixels = 128;
constexpr float ballRadius = 0.72f;

// How much of a pixel a shape covers, when the pixel's centre is `outside` beyond its edge.
float coverage(float outside)
{
    return maths::clamp01(0.5f - outside * pixels / 2);
}

// Turns a point by fifths of a circle to the one nearest the upright, and mirrors it to the right.
Vec2 foldedInFive(Vec2 point)
{
    constexpr float fifth = 2 * maths::pi / 5;
    const float angle = std::abs(std::remainder(std::atan2(point.x, point.y), fifth));
    return length(point) * Vec2{std::sin(angle), std::cos(angle)};
}

// How far outside a pentagon, which stands on a side and has those `reach` from its centre.
float outsidePentagon(Vec2 point, float reach)
{
    return foldedInFive(-point).y - reach;
}

Color ballAt(Vec2 point)
{
    const Vec2 folded = foldedInFive(point);
    const float patches = std::min(outsidePentagon(point, 0.21f), outsidePentagon(Vec2{0, 0.72f} - folded, 0.19f));
    const float seams = folded.x - 0.018f;
    return maths::lerp(colors::white.shaded(0.94f + 0.08f * point.y), Color::bytes(44, 58, 64),
                       coverage(std::min(patches, seams)));
}

}

gfx::Picture windowIcon()
{
    return gfx::Picture::paint(Size{pixels}, [](Vec2 share) {
        const Vec2 point = 2.0f * share - 1.0f;
        const Color sky = maths::lerp(Color::bytes(30, 140, 140), Color::bytes(130, 206, 190), share.y);
        const float tile = coverage(length(max(abs(point) - 0.56f, 0.0f)) - 0.42f);
        return maths::lerp(sky, ballAt(point), coverage(length(point) - ballRadius)).withAlpha(tile);
    });
}

}
