/*
 * Keeps track of which ground is in use and sets things on the terrain. Plots and lanes both
 * record circles, and a later builder asks whether a new circle would overlap them. Lanes are
 * smoothed, draped over the terrain and drawn as a strip of quads. A finished kit is then tinted
 * by the direction its faces look and attached to an object.
 */
#include "scene/world/island/site.h"

#include "engine/core/objects/object.h"
#include "engine/render/renderer.h"

#include <algorithm>

namespace scene::island {
namespace {

// Each segment is replaced by its points at one and three quarters, so 3 points become 6 and a
// second pass makes 12. Both ends stay where they were. The line must not be empty.
std::vector<Vec2> withCornersCut(const std::vector<Vec2>& line)
{
    std::vector<Vec2> smoother{line.front()};
    for (std::size_t i = 1; i < line.size(); ++i) {
        smoother.push_back(maths::lerp(line[i - 1], line[i], 0.25f));
        smoother.push_back(maths::lerp(line[i - 1], line[i], 0.75f));
    }
    smoother.push_back(line.back());
    return smoother;
}

}

// The circle keeps the radius as given, whatever the scale. The caller has to hold the returned
// frame while it draws the model.
MeshKit::Frame Site::plot(MeshKit& kit, Vec2 place, float heading, float radius, float scale)
{
    take(place, radius);
    return kit.at(terrain.at(place).position, {0, heading, 0}, Vec3{scale});
}

void Site::take(Vec2 place, float radius)
{
    taken_.push_back({place, radius});
}

bool Site::isFree(Vec2 place, float radius) const
{
    // Circles that only touch do not count as overlapping, and with nothing taken every place is
    // free.
    return std::ranges::none_of(
        taken_, [&](const Circle& other) { return distance(place, other.centre) < radius + other.radius; });
}

void Site::layLane(MeshKit& kit, std::vector<Vec2> places, float width, Color color)
{
    places = withCornersCut(withCornersCut(places));
    const auto verge = [&](std::size_t i, float side) {
        // The direction runs from the previous point to the next, which makes adjoining quads
        // share their edge; at either end the point itself stands in for the missing neighbour.
        const Vec2 along = maths::normalized(places[std::min(i + 1, places.size() - 1)] - places[i == 0 ? 0 : i - 1]);
        const Vec3 ground = terrain.at(places[i] + Vec2{along.y, -along.x} * (side * width / 2)).position;
        // Clear of the folds of the hills, but under the ring road in town.
        return ground + maths::up * (0.05f + 0.4f * maths::inverseLerp(14, 34, distanceFromPlaza(places[i])));
    };

    kit.color(color);
    for (std::size_t i = 1; i < places.size(); ++i) {
        kit.quad(verge(i - 1, -1), verge(i, -1), verge(i, 1), verge(i - 1, 1));
        // The circle reaches a little past the verge: a width of 4 gives a radius of 2.4, against
        // 2 to the edge.
        take(places[i], width * 0.6f);
    }
}

Object& show(Object& object, MeshKit& kit)
{
    // The sun stands behind the island, so the walls that the cameras face are given the most light.
    static const gfx::MaterialRef brightened = gfx::makeMaterial({.name = "Scenery", .color = {1.17f, 1.16f, 1.13f}});
    constexpr Vec3 toLight{-0.1f, 0, -0.99f};
    constexpr Color shade{0.8f, 0.81f, 0.87f};
    for (gfx::Vertex& vertex : kit.mesh().vertices) {
        // A wall facing the light keeps nearly its full colour, while a flat roof, at right angles
        // to it, gets a blend of 0.45. The tint multiplies the vertex colours in place, so it must
        // be applied once, before the mesh is built.
        const Color light = maths::lerp(shade, colors::white, 0.45f + 0.55f * dot(vertex.normal, toLight));
        vertex.color = gfx::Pixel::of(vertex.color.color() * light);
    }
    object.add<gfx::MeshRenderer>(kit.build(), brightened);
    return object;
}

}
