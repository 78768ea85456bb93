/*
 * Builds each kind of solid in a turned and stretched frame, once plain and once mirrored, and
 * checks every triangle of the mesh. Mirroring reverses the winding of triangles, so the kit has
 * to turn them round for the faces to keep looking outwards.
 */
#include "scene/models/mesh_kit.h"

#include <gtest/gtest.h>

namespace {

using scene::MeshKit;

TEST(MeshKit, SolidsAreClosedAndFaceOutwardsAlsoWhenMirrored)
{
    const std::pair<const char*, std::function<void(MeshKit&)>> solids[] = {
        {"box",
         [](MeshKit& kit) {
             kit.box({}, {1, 2, 3});
         }},
        {"roof",
         [](MeshKit& kit) {
             // The top has no depth, so the box narrows to a ridge.
             kit.taperedBox({0, -1, 0}, {2, 2}, {2, 0}, 2);
         }},
        {"cylinder",
         [](MeshKit& kit) {
             kit.cylinder({-1, 1, -2}, {1, -1, 2}, 1, 0.5f);
         }},
        {"hanging cone",
         [](MeshKit& kit) {
             kit.cylinder({0, 1, 0}, {0, -1, 0}, 1, 0);
         }},
        {"ball",
         [](MeshKit& kit) {
             kit.ball({}, {1, 2, 1}, 1);
         }},
        {"lathe",
         [](MeshKit& kit) {
             kit.lathe({}, {{0, -1}, {1, 0}, {0, 1}});
         }},
        {"prism",
         [](MeshKit& kit) {
             kit.prism({{-1, -1}, {0, 1}, {1, -1}}, -1, 1);
         }},
        {"added", [](MeshKit& kit) { kit.add(*MeshKit().box({}, Vec3{1}).build()); }},
    };
    for (const auto& [name, build] : solids) {
        for (const float mirror : {1.0f, -1.0f}) {
            SCOPED_TRACE(fmt::format("{}, x times {}", name, mirror));
            MeshKit kit;
            const auto frame = kit.at({}, {10, 20, 30}, {mirror, 1, 2});
            build(kit);

            const gfx::Mesh& mesh = kit.mesh();
            const auto& indices = mesh.subMeshes.at(0);
            Vec3 openness;
            for (std::size_t i = 0; i < indices.size(); i += 3) {
                const auto corner = [&](std::size_t n) { return mesh.vertices[indices[i + n]].position; };
                // The cross product points to the side that the winding faces, with twice the
                // triangle's area as its length.
                const Vec3 area = cross(corner(1) - corner(0), corner(2) - corner(0));
                // Works because the solids lie around the origin: an outward face points away from
                // it. Being strict, it also rejects triangles without area, such as a cone's tip
                // could leave.
                EXPECT_GT(dot(area, corner(0)), 0);
                // The stored normal may lean about 8 degrees from the face.
                EXPECT_GT(dot(normalize(area), mesh.vertices[indices[i]].normal), 0.99f);
                openness += area;
            }
            // The area vectors of a closed surface cancel out; a missing face would leave its own
            // vector over.
            EXPECT_LT(length(openness), 1e-3f);
        }
    }
}

}
