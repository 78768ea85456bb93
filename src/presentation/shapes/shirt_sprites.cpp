/*
 * Paints shirt sprites from signed depths, positive inside a shape. The smaller of the shirt's
 * depth and the pattern's keeps only what lies in both, and decides the opacity. Each pair of
 * shirt and style is painted on first request and then reused.
 */
#include "presentation/shapes/shirt_sprites.h"

#include <map>

namespace shirts {

namespace {

constexpr int pixels = 256;
constexpr float blocks = 20;
constexpr float bodyHalfWidth = 0.25f;

// The right half, from the middle of the neck round the sleeve to the middle of the hem; x is from the middle.
constexpr Vec2 edge[] = {{0, 0.8f},      {0.07f, 0.825f}, {0.125f, 0.91f}, {0.29f, 0.85f}, {0.46f, 0.62f},
                         {0.34f, 0.52f}, {0.235f, 0.64f}, {0.235f, 0.09f}, {0, 0.075f}};

// Positive inside the shirt, whose corners are a little rounded.
float depthInShirt(Vec2 point)
{
    // Mirrors the point, so the right half of the outline serves both sides.
    point.x = std::abs(point.x);
    float nearest = 1;
    bool isInside = false;
    for (std::size_t i = 1; i < std::size(edge); ++i) {
        const Vec2 from = edge[i - 1], along = edge[i] - from;
        nearest = std::min(nearest, maths::distanceToSegment(point, from, edge[i]));
        // Each edge crossed to the right of the point flips the result. Level edges fail the first
        // test, so `along.y` is not 0 in the division.
        if ((from.y > point.y) != (edge[i].y > point.y) && point.x < from.x + along.x * (point.y - from.y) / along.y)
            isInside = !isInside;
    }
    return (isInside ? nearest : -nearest) + 0.015f;
}

// Positive in every other band of that width; the band about 0 is negative.
float bands(float at, float width)
{
    // With a width of 0.1, 0 gives -0.05, 0.05 lies on the border and 0.1 gives 0.05.
    return std::abs(maths::repeat(at + width, 2 * width) - width) - width / 2;
}

float either(float a, float b)
{
    // Positive when both signs agree, even when both are negative, which makes a chequerboard.
    return std::copysign(std::min(std::abs(a), std::abs(b)), a * b);
}

// Positive where the pattern covers the shirt.
float depthInPattern(s_Shirt shirt, Vec2 point)
{
    const float inBody = bodyHalfWidth - std::abs(point.x);
    switch (shirt) {
    case s_Shirt::STRIPES: return std::min(bands(point.x, 0.072f), inBody);
    case s_Shirt::HOOPS: return bands(point.y - 0.125f, 0.15f);
    case s_Shirt::HALF: return point.x;
    case s_Shirt::SLEEVES: return std::min(-inBody, point.y - 0.45f);
    case s_Shirt::CHEQUERED: return either(bands(point.x, 0.1f), bands(point.y, 0.1f));
    case s_Shirt::QUARTERS: return either(point.x, point.y - 0.5f);
    default: return 1;
    }
}

const gfx::SpriteRef& spriteOf(s_Shirt shirt, bool isBlocky)
{
    // A map's entries stay in place as it grows, so references returned earlier remain valid.
    static std::map<std::pair<s_Shirt, bool>, gfx::SpriteRef> made;
    gfx::SpriteRef& sprite = made[{shirt, isBlocky}];
    if (!sprite) {
        sprite = gfx::paintSprite(Size{pixels}, [=](Vec2 at) {
            // Blocky shirts sample the centre of their cell: 0.33 becomes 0.325.
            const Vec2 point = (isBlocky ? (floor(at * blocks) + 0.5f) / blocks : at) - Vec2{0.5f, 0};
            const float depth = std::min(depthInShirt(point), depthInPattern(shirt, point));
            const float shade = maths::lerp(0.88f, 1.0f, point.y * 1.4f);
            return colors::white.shaded(shade).withAlpha(isBlocky ? depth > 0
                                                                  : maths::clamp01(depth * pixels / 2 + 0.5f));
        });
    }
    return sprite;
}

}

const gfx::SpriteRef& outline(bool isBlocky)
{
    return spriteOf(s_Shirt::DEFAULT, isBlocky);
}

const gfx::SpriteRef& pattern(s_Shirt shirt, bool isBlocky)
{
    // Gives the returned reference a null sprite to refer to that outlives the call.
    static const gfx::SpriteRef none;
    return shirt == s_Shirt::NONE || shirt == s_Shirt::DEFAULT ? none : spriteOf(shirt, isBlocky);
}

}
