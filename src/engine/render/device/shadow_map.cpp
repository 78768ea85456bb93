#include "engine/render/device/shadow_map.h"

#include "engine/render/graphics.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace gfx {
namespace {

constexpr float leastReach = 90;       // Shadows are drawn at least this far from the eye,
constexpr float reachPerHeight = 3.5f; // and farther from a high one.
constexpr float tallestCaster = 150;
constexpr float radiusStep = 10;

// Where the line of sight through a point of the picture meets the ground, or gives up.
Vec3 groundSeenAt(Vec2 clipPoint, const Mat4& clipToWorld, float reach)
{
    const auto unproject = [&](float depth) {
        const Vec4 point = clipToWorld * Vec4(clipPoint, depth, 1);
        return Vec3(point) / point.w;
    };
    const Vec3 origin = unproject(-1);
    const Vec3 direction = maths::normalized(unproject(0) - origin);
    Vec3 point = origin + direction * (direction.y < 0 ? std::min(origin.y / -direction.y, reach) : reach);
    point.y = 0;
    return point;
}

}

ShadowMap ShadowMap::fit(const View& view, Quat lightRotation)
{
    const Mat4 clipToWorld = inverse(view.worldToClip);
    const Mat4 worldToLight = mat4_cast(conjugate(lightRotation));
    const float reach = std::max(leastReach, view.position.y * reachPerHeight);
    Box seen;
    for (const float x : {-1.0f, 0.0f, 1.0f}) {
        for (const float y : {-1.0f, 0.0f, 1.0f})
            seen.include(worldToLight * Vec4(groundSeenAt({x, y}, clipToWorld, reach), 1));
    }

    // Its size moves in steps and its place by whole pixels, or the shadows' edges would crawl as the camera glides.
    const Vec2 half = (ceil(Vec2(seen.size()) / (2 * radiusStep) + 0.25f)) * radiusStep;
    const Vec2 pixel = 2.0f * half / Vec2(target().size());
    const Vec2 centre = round(Vec2(seen.centre()) / pixel) * pixel;
    return {glm::orthoLH_NO(centre.x - half.x, centre.x + half.x, centre.y - half.y, centre.y + half.y,
                            seen.low.z - tallestCaster, seen.high.z + radiusStep) *
            worldToLight};
}

Target& ShadowMap::target()
{
    static Target depths(Target::Kind::ShadowMap);
    depths.setSize(Size{qualityLevel() >= 5 ? 2048 : 1536});
    return depths;
}

}
