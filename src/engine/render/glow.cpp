/*
 * Draws additive glows as squares that face the camera, textured with a small painted disc. Each
 * kind of glow makes its material once and shares it among its instances, while the tint is set on
 * each renderer. A halo submits one square at its object. A flare submits one for each ghost on
 * the line from the object through the centre of the picture, then dims the draws that the list
 * returns.
 */
#include "engine/render/glow.h"

#include "engine/core/objects/object.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace gfx {
namespace {

struct Ghost {
    float along; ///< 1 is at the object, 0 at the centre of the picture.
    float size;  ///< As a share of the picture's height.
    float alpha;
};

constexpr Ghost ghosts[] = {{0.62f, 0.035f, 0.2f},
                            {0.35f, 0.08f, 0.1f},
                            {-0.15f, 0.025f, 0.16f},
                            {-0.45f, 0.13f, 0.07f},
                            {-0.8f, 0.055f, 0.1f}};

// The radius runs from 0 at the centre to 1 at the rim. The corners, at about 1.41, are clamped to
// 1, where both profiles in use give 0.
MaterialRef glowMaterial(float (*alphaAtRadius)(float), bool ignoresDepth)
{
    constexpr Size size{64};
    const auto paint = [=] {
        return Picture::paint(size, [=](Vec2 at) {
            return colors::white.withAlpha(alphaAtRadius(std::min(length(at * 2.0f - 1.0f), 1.0f)));
        });
    };
    return makeMaterial({.name = "Glow",
                         .texture = std::make_shared<Texture>(size, paint),
                         .blend = Blend::Additive,
                         .isLit = false,
                         .isTwoSided = true,
                         .ignoresDepth = ignoresDepth});
}

}

Halo::Halo(float radius, Color tint) : radius(radius)
{
    static const MaterialRef soft = glowMaterial([](float r) { return (1 - r) * (1 - r); }, false);
    setMaterial(soft);
    setColor(tint);
}

void Halo::submit(DrawList& list)
{
    // A little nearer than the object, so that the glow also lies over the body at its centre.
    const Vec3 centre = object().position() - list.view.directionTo(object().position()) * (radius / 4);
    list.add(*this, unitSquare(), list.view.facing(centre, 2 * radius));
}

LensFlare::LensFlare(Color tint)
{
    static const MaterialRef disc = glowMaterial([](float r) { return maths::inverseLerp(1, 0.85f, r); }, true);
    setMaterial(disc);
    setColor(tint);
    // Places the ghosts after see-through draws of a lower order, whatever their distance.
    sortingOrder = 1000;
}

void LensFlare::submit(DrawList& list)
{
    const View& view = list.view;
    const Vec3 source = object().position();
    if (view.isOrthographic || !list.sees(source, 0))
        return;

    const Vec4 inClip = view.worldToClip * Vec4(source, 1);
    // The fade sets in at 0.7 of the way to the picture's edge and reaches 0 at the edge: at 0.85
    // it is 0.5.
    const float fade = maths::inverseLerp(1, 0.7f, std::max(std::abs(inClip.x), std::abs(inClip.y)) / inClip.w);
    const Vec3 ahead = view.rotation * maths::forward;
    // The point on the camera's axis that is as deep as the source, so that the ghosts share one
    // plane. With the source 4 units to the right of it, a ghost at -0.45 lies 1.8 units to the
    // left.
    const Vec3 centre = view.position + ahead * dot(source - view.position, ahead);
    // In world units at that depth: 1080 pixels at 54 to the unit make 20.
    const float pictureHeight = static_cast<float>(view.pixels.y) / view.pixelsPerUnit(centre);
    for (const Ghost& ghost : ghosts) {
        const Mat4 place = view.facing(centre + (source - centre) * ghost.along, ghost.size * pictureHeight);
        for (Draw& draw : list.add(*this, unitSquare(), place))
            draw.color.a *= ghost.alpha * fade;
    }
}

}
