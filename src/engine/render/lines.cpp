/*
 * Turns a path of points into a textured strip of triangles, two vertices to a point. Lines take
 * their path from given positions, trails from where their object has been, and both pass it to
 * submitThrough(). That rebuilds the mesh on each submit, since a ribbon that faces the camera
 * changes with the view. Trails record and expire their points in lateUpdate(), apart from
 * drawing.
 */
#include "engine/render/lines.h"

#include "engine/core/clocks.h"
#include "engine/core/objects/object.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace gfx {
namespace {

// The ribbon is drawn this much wider than it looks, to make room for its fading edges.
constexpr float edgeRoom = 4.0f / 3;

Texture& softEdges()
{
    static Texture texture(Picture::paint({16, 1},
                                          [](Vec2 at) {
                                              // True for x between 0.125 and 0.875, the middle
                                              // three quarters. The soft edge comes from filtering
                                              // between these texels and the clear ones.
                                              const bool isInside = std::abs(at.x - 0.5f) * 2 * edgeRoom < 1;
                                              return colors::white.withAlpha(isInside ? 1 : 0);
                                          }),
                           {.hasMipmaps = true});
    return texture;
}

float lengthOf(std::span<const Vec3> points)
{
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += distance(points[i - 1], points[i]);
    return length;
}

}

Ribbon::Ribbon()
{
    setMaterial(flatMaterial());
}

void Ribbon::submitThrough(std::span<const Vec3> points, DrawList& list)
{
    const float length = lengthOf(points);
    // Catches no points, a single point, coinciding points and NaN alike, so the division by
    // `length` below is sound.
    if (!(length > 0))
        return;

    mesh_.vertices.clear();
    mesh_.subMeshes.assign(1, {});
    float travelled = 0;
    for (std::uint32_t i = 0; i < points.size(); ++i) {
        // At the ends, a point stands in for its missing neighbour, so the first step adds a
        // distance of 0.
        const Vec3 before = points[i > 0 ? i - 1 : i], after = points[i + 1 < points.size() ? i + 1 : i];
        travelled += distance(before, points[i]);
        const float share = travelled / length;
        const Vec3 sight = liesFlat ? -maths::up : list.view.directionTo(points[i]);
        // At right angles to both the path and the line of sight. A width of 0.5 gives a side of
        // 0.333, of which three quarters, 0.25, is opaque.
        const Vec3 side =
            maths::normalized(cross(after - before, sight)) * (maths::lerp(startWidth, endWidth, share) * edgeRoom / 2);
        const Pixel color = Pixel::of(maths::lerp(startColor, endColor, share));
        mesh_.vertices.push_back({.position = points[i] - side, .color = color, .uv = {0, 0}});
        mesh_.vertices.push_back({.position = points[i] + side, .color = color, .uv = {1, 0}});
        if (i > 0) {
            // For i = 1 this is 0, giving the triangles 0, 2, 1 and 1, 2, 3 between the first two
            // pairs of vertices.
            const std::uint32_t first = 2 * i - 2;
            mesh_.subMeshes[0].insert(mesh_.subMeshes[0].end(),
                                      {first, first + 2, first + 1, first + 1, first + 2, first + 3});
        }
    }
    mesh_.markChanged();

    for (Draw& draw : list.add(*this, mesh_, Mat4{1})) {
        if (!draw.texture)
            draw.texture = &softEdges();
    }
}

void LineRenderer::submit(DrawList& list)
{
    // Works on a copy, so that `positions` stay in the object's space for the next submit.
    std::vector<Vec3> points = positions;
    if (!usesWorldSpace) {
        for (Vec3& point : points)
            point = object().toWorld(point);
    }
    submitThrough(points, list);
}

void TrailRenderer::lateUpdate()
{
    const double now = clocks::elapsed();
    // The oldest come first, so all before the first live point have expired: with 0.5 seconds at
    // time 10, a point from 9.4 goes and one from 9.6 stays. This also runs while not emitting, so
    // that the trail dies away.
    points_.erase(points_.begin(),
                  std::ranges::find_if(points_, [&](const Point& point) { return now - point.time < seconds; }));
    if (!isEmitting)
        return;

    const Vec3 position = object().position();
    if (points_.empty() || distance(points_.back().position, position) >= minDistance)
        points_.push_back({position, now});
}

void TrailRenderer::onDisable()
{
    Ribbon::onDisable();
    // Otherwise a trail enabled again soon after, somewhere else, would stretch across the gap.
    clear();
}

void TrailRenderer::submit(DrawList& list)
{
    if (points_.empty())
        return;

    std::vector<Vec3> path;
    // The newest recorded point can lag behind the object by up to minDistance, so the path starts
    // at the object itself. It then runs from new to old, which puts startWidth and startColor at
    // the object.
    if (isEmitting && object().position() != points_.back().position)
        path.push_back(object().position());
    for (auto point = points_.rbegin(); point != points_.rend(); ++point)
        path.push_back(point->position);
    submitThrough(path, list);
}

}
