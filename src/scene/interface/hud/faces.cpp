/*
 * Paints the goal faces pixel by pixel from formulas. Each public function hands painted a recipe,
 * which runs afresh on a Stack for every pixel and lays shapes from back to front, so the order of
 * the add calls decides what covers what. The shape helpers return a signed distance, negative
 * inside: std::max keeps the overlap of two shapes, std::min joins them. Frame 0 gives one pose
 * and any other number the second.
 */
#include "scene/interface/hud/faces.h"

// A face is a stack of shapes, each given by its signed distance; the head is the disc of radius 1 about the origin.
namespace scene::faces {
namespace {

constexpr int side = 256;
constexpr float reach = 1.08f;

constexpr Color skin = Color::bytes(255, 214, 64);
constexpr Color skinShade = Color::bytes(250, 176, 44);
constexpr Color ink = Color::bytes(84, 52, 28);
constexpr Color tongue = Color::bytes(240, 104, 112);
constexpr Color tear = Color::bytes(110, 190, 250);
constexpr Color lens = Color::bytes(40, 44, 50);

float disc(Vec2 point, Vec2 centre, float radius)
{
    return distance(point, centre) - radius;
}

float bar(Vec2 point, Vec2 from, Vec2 to, float radius)
{
    return maths::distanceToSegment(point, from, to) - radius;
}

/// A stroke along a circle, `degrees` to each side of its top; a negative radius takes its bottom.
float arc(Vec2 point, Vec2 centre, float radius, float degrees, float thickness = 0.055f)
{
    // A negative radius turns the point half round. The angle, measured from the top, is held at
    // `degrees`, so beyond it the nearest point stays the stroke's end and forms a round cap.
    const Vec2 local = (point - centre) * (radius < 0 ? -1.0f : 1.0f);
    const float angle = std::min(std::atan2(std::abs(local.x), local.y), degrees * maths::degreesToRadians);
    return disc({std::abs(local.x), local.y}, std::abs(radius) * Vec2(std::sin(angle), std::cos(angle)), thickness);
}

/// The colour of one point, built up from the back.
struct Stack {
    Vec2 point;
    Vec2 mirrored{std::abs(point.x), point.y};
    Color color = colors::clear;

    void add(float signedDistance, Color paint)
    {
        // One pixel is 2 * 1.08 / 256 units wide, so an edge fades over one pixel, with half cover
        // at distance 0.
        const float cover = maths::clamp01(0.5f - signedDistance * side / (2 * reach));
        const float alpha = color.a + (1 - color.a) * cover;
        // Dividing by alpha keeps the clear ground out of the mix: a first shape at cover 0.5 gets
        // alpha 0.5 and weight 1, its pure paint. The test avoids 0 / 0.
        color = maths::lerp(color, paint, alpha > 0 ? cover / alpha : 1).withAlpha(alpha);
    }

    void addHead()
    {
        add(disc(point, {}, 1.06f), colors::white);
        add(disc(point, {}, 1), maths::lerp(skinShade, skin, 0.75f + point.y * 0.75f));
    }

    void addEyes() { add(bar(mirrored, {0.34f, 0.18f}, {0.34f, 0.3f}, 0.1f), ink); }

    void addGrin(float radius)
    {
        const float mouth = std::max(disc(point, {0, -0.14f}, radius), point.y + 0.14f);
        add(mouth, ink);
        add(std::max(mouth + 0.05f, -0.32f - point.y), colors::white);
        add(std::max(mouth + 0.05f, disc(point, {0, -0.26f - radius}, 0.32f)), tongue);
    }
};

template <class Draw>
gfx::SpriteRef painted(Draw draw)
{
    return gfx::paintSprite({side, side}, [draw](Vec2 share) {
        Stack stack{(share * 2.0f - 1.0f) * reach};
        draw(stack);
        return stack.color;
    });
}

}

gfx::SpriteRef happy(int frame)
{
    return painted([frame](Stack& face) {
        face.addHead();
        face.add(arc(face.mirrored, {0.36f, 0.2f}, 0.17f, 75), ink);
        face.addGrin(frame == 0 ? 0.56f : 0.64f);
    });
}

gfx::SpriteRef sad(int frame)
{
    return painted([frame](Stack& face) {
        face.addHead();
        face.addEyes();
        face.add(bar(face.mirrored, {0.22f, 0.6f}, {0.54f, 0.48f}, 0.045f), ink);
        face.add(arc(face.point, {0, -0.8f}, 0.46f, 52), ink);
        const Vec2 drop{0.52f, frame == 0 ? -0.12f : -0.3f};
        face.add(std::min(disc(face.point, drop, 0.12f), bar(face.point, drop, drop + Vec2(0, 0.13f), 0.06f)), tear);
    });
}

gfx::SpriteRef smug(int frame)
{
    return painted([frame](Stack& face) {
        face.addHead();
        face.addEyes();
        face.add(arc(face.point, {frame == 0 ? 0 : 0.08f, -0.05f}, -0.55f, 48), ink);
    });
}

gfx::SpriteRef cheeky(int frame)
{
    return painted([frame](Stack& face) {
        face.addHead();
        face.addEyes();
        const float tip = frame == 0 ? -0.62f : -0.74f;
        // Negated, the disc is inside out: only the part of the tongue outside it is kept, below
        // the smile drawn next along the same circle.
        const float belowLip = -disc(face.point, {0, 0.25f}, 0.7f);
        face.add(std::max(bar(face.point, {0, -0.4f}, {0, tip}, 0.21f), belowLip), tongue);
        face.add(arc(face.point, {0, 0.25f}, -0.7f, 45), ink);
    });
}

gfx::SpriteRef shades(int frame)
{
    return painted([frame](Stack& face) {
        // No head is added, so whatever lies underneath shows around the glasses.
        const float lenses = std::max(bar(face.mirrored, {0.38f, 0.3f}, {0.48f, 0.3f}, 0.32f), face.point.y - 0.46f);
        face.add(std::min(lenses, bar(face.mirrored, {0, 0.42f}, {0.92f, 0.42f}, 0.06f)), lens);
        const float x = frame == 0 ? -0.52f : 0.34f;
        face.add(bar(face.point, {x, 0.14f}, {x + 0.16f, 0.34f}, 0.03f), colors::white);
    });
}

}
