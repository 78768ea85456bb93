/*
 * Collects the draws for one view and hands them out in drawing order. The constructor does the
 * gathering: it passes the list to the submit() of each eligible renderer, which can call back
 * into add(), so the list is filled while it is being built. sorted() then returns pointers into
 * it. The draws only borrow their meshes, materials and bones, and the list borrows its view, so
 * these have to outlive it.
 */
#include "engine/render/draw_list.h"

#include "engine/core/log.h"
#include "engine/core/objects/object.h"
#include "engine/render/camera.h"
#include "engine/render/device/mesh_buffers.h"

namespace gfx {

DrawList::DrawList(const View& view, const Mat4& worldToClip, unsigned layers, unsigned frame, bool castersOnly)
    : view(view), frame(frame), worldToClip_(worldToClip), frustum_(worldToClip)
{
    // By index, since the work that a renderer does before drawing may show others.
    for (std::size_t i = 0; i < Renderer::shown().size(); ++i) {
        Renderer& renderer = *Renderer::shown()[i];
        if ((layers & layerBit(renderer.object().layer)) && (renderer.castsShadows || !castersOnly))
            logging::guarded("drawing", [&] { renderer.submit(*this); });
    }
}

bool DrawList::sees(Vec3 centre, float radius) const
{
    // Tests the box round the sphere, so a sphere just out of sight may still count as seen. A
    // radius of 0 tests the point alone.
    return frustum_.sees({centre - radius, centre + radius});
}

std::span<Draw> DrawList::add(const Renderer& renderer, const Mesh& mesh, const Mat4& toWorld,
                              std::span<const Mat4> bones)
{
    const Box& bounds = mesh.buffers().bounds();
    const Mat4 toClip = worldToClip_ * toWorld;
    // This frustum is in the mesh's own space, so the bounds need no transforming. Bones can carry
    // vertices out of those bounds, so a mesh with bones skips the test.
    if (bones.empty() && !Frustum(toClip).sees(bounds))
        return {};

    const Vec3 centre = toWorld * Vec4(bounds.centre(), 1);
    const std::size_t first = draws_.size();
    for (std::size_t slot = 0; slot < std::min(mesh.subMeshes.size(), renderer.materials.size()); ++slot) {
        const Material* material = renderer.materials[slot].get();
        if (!material)
            continue;
        draws_.push_back({.mesh = &mesh,
                          .subMesh = slot,
                          .material = material,
                          .texture = material->texture.get(),
                          .color = renderer.color(slot),
                          .toWorld = toWorld,
                          .toClip = toClip,
                          .bones = bones,
                          .receivesShadows = renderer.receivesShadows,
                          .order = renderer.sortingOrder,
                          .distance = distance(centre, view.position)});
    }
    // The span points into draws_, and the next add() may move that storage, so finish with it
    // before then.
    return std::span(draws_).subspan(first);
}

void DrawList::add(CustomRenderer& renderer)
{
    // sorted() reads the material of each draw, so a custom one needs a material too.
    draws_.push_back({.material = flatMaterial().get(),
                      .custom = &renderer,
                      .order = renderer.sortingOrder,
                      .distance = distance(renderer.object().position(), view.position)});
}

std::vector<const Draw*> DrawList::sorted() const
{
    std::vector<const Draw*> draws;
    draws.reserve(draws_.size());
    for (const Draw& draw : draws_) {
        // A NaN distance would break the consistent ordering that the sort relies on.
        if (std::isfinite(draw.distance))
            draws.push_back(&draw);
    }
    std::ranges::stable_sort(draws, {}, [](const Draw* draw) {
        const bool isSeeThrough = draw->material->blend != Blend::Opaque;
        const bool readsSolids = !isSeeThrough && draw->material->readsDepth;
        // Solids at 5 and 9 come out as 5, 9; see-through ones get the keys -5 and -9 and come out
        // as 9, 5. `order` outranks distance, but only within a group.
        return std::tuple(isSeeThrough, readsSolids, draw->order, isSeeThrough ? -draw->distance : draw->distance);
    });
    return draws;
}

const Mesh& unitSquare()
{
    static const Mesh square = [] {
        Mesh mesh;
        for (const Vec2& corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}})
            mesh.vertices.push_back({.position = {corner, 0}, .normal = -maths::forward, .uv = corner});
        mesh.subMeshes = {{0, 1, 2, 0, 2, 3}};
        return mesh;
    }();
    return square;
}

}
