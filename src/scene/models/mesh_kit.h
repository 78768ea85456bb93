#pragma once

#include "engine/render/mesh.h"

#include <functional>
#include <vector>

namespace scene {

/// Builds a flat-shaded mesh from primitives. Each takes the colour, part, bone and frame that were set last:
///
///     MeshKit kit;
///     const auto frame = kit.at({10, 0, 5}, {0, 45, 0});
///     kit.color(bark).cylinder({0, 0, 0}, {0, 2, 0}, 0.3f, 0.2f, 5);
///     kit.color(leaves).ball({0, 3, 0}, Vec3{1.5f});
///     object.add<gfx::MeshRenderer>(kit.build());
class MeshKit {
public:
    /// Faces of a box, to be left out where nobody can see them.
    enum Face : unsigned { Left = 1, Right = 2, Bottom = 4, Top = 8, Back = 16, Front = 32 }; // Front is +z.

    /// While it lives, everything is built in its frame. Frames nest.
    class [[nodiscard]] Frame {
    public:
        Frame(MeshKit& kit, const Mat4& local);
        Frame(const Frame&) = delete;
        ~Frame() { kit_.frame_ = outer_; }

    private:
        MeshKit& kit_;
        Mat4 outer_;
    };

    /// A negative scale mirrors.
    Frame at(Vec3 position, Vec3 euler = {}, Vec3 scale = Vec3{1});
    MeshKit& color(Color color);
    /// The sub-mesh, and so the renderer's material, that is built into.
    MeshKit& part(std::size_t subMesh);
    MeshKit& bone(int bone);

    // Flat pieces face the side from which their corners run clockwise.
    MeshKit& triangle(Vec3 a, Vec3 b, Vec3 c);
    /// Its texture runs from (0, 0) at `a` through (0, `uvSize.y`) at `b` to `uvSize` at `c`.
    MeshKit& quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 uvSize = Vec2{1});
    /// Convex.
    MeshKit& polygon(const std::vector<Vec3>& corners);
    /// A level rectangle that faces up; `size` is along x and z.
    MeshKit& tile(Vec3 centre, Vec2 size);
    /// Level, facing up.
    MeshKit& disc(Vec3 centre, float radius, int sides = 12);

    MeshKit& box(Vec3 centre, Vec3 size, unsigned without = 0);
    /// A box standing on `base` whose top has another size along x and z. A top of no depth makes a pitched roof.
    MeshKit& taperedBox(Vec3 base, Vec2 baseSize, Vec2 topSize, float height, unsigned without = 0);
    /// A square bar without ends.
    MeshKit& beam(Vec3 from, Vec3 to, float thickness);
    /// An end of radius 0 makes a cone.
    MeshKit& cylinder(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 6, bool hasCaps = true);
    /// 20 triangles at detail 0, 80 at 1, 320 at 2.
    MeshKit& ball(Vec3 centre, Vec3 radii, int detail = 0);
    /// Turns a profile of (radius, height) points, the lowest first, about the upright through `base`.
    MeshKit& lathe(Vec3 base, const std::vector<Vec2>& profile, int sides = 8);
    /// A convex outline of (x, y) points, clockwise, drawn out from `fromZ` to the greater `toZ`.
    MeshKit& prism(const std::vector<Vec2>& outline, float fromZ, float toZ);
    /// Joins two loops with equally many corners, which run clockwise when `upper` is seen from beyond it.
    MeshKit& loft(const std::vector<Vec3>& lower, const std::vector<Vec3>& upper);
    /// Adds all of another mesh in its own colours.
    MeshKit& add(const gfx::Mesh& mesh);

    /// What has been built so far, for touching up.
    gfx::Mesh& mesh() { return *mesh_; }
    /// Hands the mesh over and begins an empty one.
    gfx::MeshRef build();

private:
    void addFace(std::span<const Vec3> corners, std::span<const Vec2> uvs = {});

    gfx::MeshRef mesh_ = std::make_shared<gfx::Mesh>();
    Mat4 frame_{1};
    gfx::Pixel color_{255, 255, 255, 255};
    std::size_t part_ = 0;
    std::uint8_t bone_ = 0;
};

/// The triangles of a sphere of radius 1, three corners each: 20 at detail 0, and four times as many at each further
/// one.
std::vector<Vec3> sphereCorners(int detail);

}
