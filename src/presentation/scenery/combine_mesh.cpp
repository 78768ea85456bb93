/*
 * Joins many small meshes into one when the component is created, in two ways. Both gather the
 * renderers below a root, append their triangles to a new mesh with a matrix for each part, switch
 * the used parts off and give the result to the component's own object. `CombineMesh` works in its
 * object's frame and draws everything with one material, while `CombineMeshMaterial` works in
 * world coordinates and sorts the triangles by material name.
 */
#include "presentation/scenery/combine_mesh.h"

#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

#include <algorithm>

namespace {

// On `root` and on the active objects below it, depth first.
std::vector<gfx::MeshRenderer*> meshesFrom(const Object& root)
{
    // The root's own active flag is not tested, but an inactive child hides everything below it.
    std::vector<gfx::MeshRenderer*> found;
    if (auto* own = root.tryGet<gfx::MeshRenderer>(); own && own->mesh)
        found.push_back(own);
    for (const Object* child : root.children()) {
        if (child->isActiveSelf())
            std::ranges::copy(meshesFrom(*child), std::back_inserter(found));
    }
    return found;
}

gfx::MeshRenderer& rendererOf(Object& object)
{
    auto* renderer = object.tryGet<gfx::MeshRenderer>();
    return renderer ? *renderer : object.add<gfx::MeshRenderer>();
}

physics::Shape shapeOf(const gfx::Mesh& mesh)
{
    std::vector<Vec3> corners;
    for (const std::vector<std::uint32_t>& indices : mesh.subMeshes) {
        // Writes out three corners for each triangle, so a square of 4 vertices and 6 indices
        // gives 6 corners.
        for (const std::uint32_t index : indices)
            corners.push_back(mesh.vertices[index].position);
    }
    return physics::Shape::triangles(std::move(corners));
}

bool hasMaterialForEachSubMesh(const gfx::MeshRenderer& renderer)
{
    return renderer.materials.size() == renderer.mesh->subMeshes.size() &&
           std::ranges::count(renderer.materials, nullptr) == 0;
}

}

void CombineMesh::onCreate()
{
    Object& own = object();
    // Only position and rotation are undone, not scale: for an unrotated object at x = 10, a
    // vertex at 12 lands at 2. Taken before `forced_rot`, so that this rotation turns the finished
    // whole.
    const Mat4 fromWorld = inverse(translate(Mat4{1}, own.position()) * mat4_cast(own.rotation()));
    const auto combined = std::make_shared<gfx::Mesh>();
    for (gfx::MeshRenderer* part : meshesFrom(own)) {
        // The object's own mesh is left out, and the combined one replaces it below.
        if (&part->object() == &own)
            continue;
        material = part->material();
        // Fixed before the inner loop, so all the sub-meshes of one part go into the same new one.
        const std::size_t into = mergeSubMeshes ? 0 : combined->subMeshes.size();
        for (std::size_t subMesh = 0; subMesh < part->mesh->subMeshes.size(); ++subMesh)
            combined->append(*part->mesh, subMesh, fromWorld * part->object().worldMatrix(), into);
        part->object().setActive(false);
    }

    own.setActive(true);
    if (forced_rot != Vec3{})
        own.setLocalEuler(forced_rot);
    own.setLocalScale(scale);

    gfx::MeshRenderer& renderer = rendererOf(own);
    renderer.mesh = combined;
    // There is at least one entry, even when nothing was merged.
    renderer.materials.assign(std::max<std::size_t>(combined->subMeshes.size(), 1), material);
    if (addMeshCollider && combined->triangleCount() > 0)
        meshCollider = own.add<physics::Collider>(shapeOf(*combined), colliderBounce);
}

int CombineMeshMaterial::Contains(const std::vector<gfx::MaterialRef>& list, std::string_view name)
{
    const auto found = std::ranges::find(list, name, &gfx::Material::name);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

void CombineMeshMaterial::onCreate()
{
    Object& own = object();
    if (!parentObj)
        parentObj = own;

    const auto combined = std::make_shared<gfx::Mesh>();
    std::vector<gfx::MaterialRef> materials;
    for (gfx::MeshRenderer* part : meshesFrom(*parentObj)) {
        // The loop below pairs materials and sub-meshes by position, which needs equal counts.
        if (!hasMaterialForEachSubMesh(*part))
            continue;
        for (std::size_t subMesh = 0; const gfx::MaterialRef& material : part->materials) {
            if (Contains(materials, material->name) < 0)
                materials.push_back(material);
            // A material's index in the list is also its sub-mesh: after grass and wood, a later
            // part in wood goes into sub-mesh 1.
            combined->append(*part->mesh, subMesh++, part->object().worldMatrix(), Contains(materials, material->name));
        }
        if (&part->object() != parentObj.get())
            part->object().setActive(false);
    }
    if (&own != parentObj.get())
        parentObj->setActive(false);

    gfx::MeshRenderer& renderer = rendererOf(own);
    renderer.mesh = combined;
    renderer.materials = std::move(materials);
    // The vertices are already in world coordinates, so any transform here comes on top of them.
    if (forceTransform) {
        own.setPosition(pos);
        own.setEuler(rot);
        own.setLocalScale(scale);
    }
}
