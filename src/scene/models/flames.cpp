/*
 * Gives an object a particle system whose sprites are small painted flames. The picture is
 * computed once, point by point, and its material is then shared by all the fires.
 */
#include "scene/models/flames.h"

#include "engine/core/objects/object.h"
#include "engine/render/particles.h"
#include "engine/render/texture.h"

namespace scene {
namespace {

// A drop standing on its round end, pale in its heart and orange at its rim.
Color tongue(Vec2 at)
{
    constexpr Color rim = Color::bytes(255, 120, 24), heart = Color::bytes(255, 244, 150);
    // The outline closes at both ends and is widest a third of the way up, at about 0.31. `inside`
    // is the distance in from it: 0 is clear, 0.04 opaque, and from 0.2 on the colour is all
    // heart.
    const float halfWidth = 0.8f * std::sqrt(at.y) * (1 - at.y);
    const float inside = halfWidth - std::abs(at.x - 0.5f - 0.08f * at.y * std::sin(7 * at.y));
    return maths::lerp(rim, heart, glm::smoothstep(0.06f, 0.2f, inside))
        .withAlpha(glm::smoothstep(0.0f, 0.04f, inside));
}

}

gfx::ParticleSystem& addFlames(Object& object, float size)
{
    static const gfx::MaterialRef material = gfx::makeMaterial({.name = "Flame",
                                                                .texture = gfx::paintSprite(Size{48}, tongue)->texture,
                                                                .blend = gfx::Blend::Alpha,
                                                                .isLit = false,
                                                                .isTwoSided = true});
    auto& fire = object.add<gfx::ParticleSystem>();
    fire.setMaterial(material);
    fire.tilt = 14;
    fire.lifetime = 0.45f;
    fire.velocity = {0, 1.5f, 0};
    fire.acceleration = {0, 7, 0};
    fire.startSize = size;
    // A tongue that starts at 1.5 ends at 0.3.
    fire.endSize = size / 5;
    fire.endColor = Color::bytes(255, 70, 40, 190);
    return fire;
}

}
