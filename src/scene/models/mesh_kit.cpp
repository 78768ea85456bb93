/*
 * Turns simple solids into flat-shaded triangles. The shapes work out rings or rectangles of
 * corners and pass them down through triangle, quad or polygon to addFace, which writes the
 * vertices and indices; add instead appends a finished mesh. The current frame, colour, part and
 * bone are read at that moment, so they must be set before the shape they are meant for. The order
 * of the corners decides which way a face looks, so the helpers keep them clockwise as seen from
 * outside.
 */
#include "scene/models/mesh_kit.h"

#include <utility>

namespace scene {
namespace {

// Clockwise when seen from above.
std::vector<Vec3> loop(Vec3 centre, float radius, int sides, Quat turn = maths::noRotation)
{
    std::vector<Vec3> corners;
    for (int i = 0; i < sides; ++i) {
        // The half step puts the first of four corners at 45 degrees, so a square bar turns its
        // sides, not its edges, to the axes.
        const float angle = (static_cast<float>(i) + 0.5f) * 2 * maths::pi / static_cast<float>(sides);
        corners.push_back(centre + turn * Vec3{std::sin(angle), 0, std::cos(angle)} * radius);
    }
    return corners;
}

std::vector<Vec3> reversed(std::vector<Vec3> corners)
{
    std::ranges::reverse(corners);
    return corners;
}

// The turn that takes the upright to `direction`.
Quat uprightTo(Vec3 direction)
{
    // A vertical direction gives a look rotation no sideways axis to go by, so it is answered
    // here. A direction of length 0 counts as up.
    if (direction.x == 0 && direction.z == 0)
        return direction.y < 0 ? maths::aboutAxis(180, maths::right) : maths::noRotation;
    return maths::lookRotation(direction) * maths::aboutAxis(90, maths::right);
}

std::vector<Vec3> icosahedron()
{
    // With a ring radius of 2 / sqrt(5), the squares add up to 4/5 + 1/5 = 1, so the ring's
    // corners lie on the unit sphere.
    const float ringHeight = 1 / std::sqrt(5.0f);
    const std::vector<Vec3> ring = loop({}, 2 * ringHeight, 10);
    // Even corners are lifted and odd ones lowered. The index wraps: the last round asks for
    // corner 8 + 3 = 11, which is corner 1.
    const auto corner = [&](int i) { return ring[i % 10] + maths::up * (i % 2 == 0 ? ringHeight : -ringHeight); };

    std::vector<Vec3> corners;
    for (int i = 0; i < 10; i += 2) {
        corners.insert(corners.end(), {maths::up, corner(i), corner(i + 2),         //
                                       corner(i), corner(i + 1), corner(i + 2),     //
                                       corner(i + 1), corner(i + 3), corner(i + 2), //
                                       -maths::up, corner(i + 3), corner(i + 1)});
    }
    return corners;
}

}

std::vector<Vec3> sphereCorners(int detail)
{
    if (detail <= 0)
        return icosahedron();

    const std::vector<Vec3> coarse = sphereCorners(detail - 1);
    std::vector<Vec3> fine;
    for (std::size_t i = 0; i < coarse.size(); i += 3) {
        const Vec3 a = coarse[i], b = coarse[i + 1], c = coarse[i + 2];
        // Normalizing pushes the midpoints out to radius 1; without it the finer mesh would keep
        // the flat faces of the coarse one.
        const Vec3 ab = normalize(a + b), bc = normalize(b + c), ca = normalize(c + a);
        fine.insert(fine.end(), {a, ab, ca, ab, b, bc, ca, bc, c, ab, bc, ca});
    }
    return fine;
}

// Saves the outer frame before changing it, for the destructor to put back. Nested frames must
// therefore end in the reverse order of their making.
MeshKit::Frame::Frame(MeshKit& kit, const Mat4& local) : kit_(kit), outer_(kit.frame_)
{
    kit.frame_ *= local;
}

MeshKit::Frame MeshKit::at(Vec3 position, Vec3 euler, Vec3 scale)
{
    // Scales, then turns, then moves, so the position is not affected by the scale.
    return {*this, glm::scale(translate(Mat4{1}, position) * mat4_cast(maths::fromEuler(euler)), scale)};
}

MeshKit& MeshKit::color(Color color)
{
    color_ = gfx::Pixel::of(color);
    return *this;
}

MeshKit& MeshKit::part(std::size_t subMesh)
{
    part_ = subMesh;
    return *this;
}

MeshKit& MeshKit::bone(int bone)
{
    // Kept in eight bits, so bones must lie between 0 and 255.
    bone_ = static_cast<std::uint8_t>(bone);
    return *this;
}

void MeshKit::addFace(std::span<const Vec3> corners, std::span<const Vec2> uvs)
{
    std::vector<gfx::Vertex>& vertices = mesh_->vertices;
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        vertices.push_back({.position = frame_ * Vec4(corners[i], 1),
                            .color = color_,
                            .uv = uvs.empty() ? Vec2{} : uvs[i],
                            .bone = bone_});
    }
    // Taken after the last push_back, since growth can move the vertices. The reversal and the
    // normals are written through it.
    const std::span face = std::span(vertices).subspan(first);
    // A mirroring frame makes clockwise corners run the other way, so they are put back in order,
    // each keeping its own uv.
    if (determinant(glm::mat3(frame_)) < 0)
        std::ranges::reverse(face);

    if (mesh_->subMeshes.size() <= part_)
        mesh_->subMeshes.resize(part_ + 1);
    std::vector<std::uint32_t>& indices = mesh_->subMeshes[part_];
    Vec3 normal;
    // Fans out from corner 0, which is why faces must be convex: five corners give 0-1-2, 0-2-3
    // and 0-3-4.
    for (std::uint32_t i = 2; i < face.size(); ++i) {
        const Vec3 area = cross(face[i - 1].position - face[0].position, face[i].position - face[0].position);
        // Where two corners of a quad meet, as at a cone's tip, one of its two triangles has no
        // area and gets no indices.
        if (area == Vec3{})
            continue;
        normal += area;
        indices.insert(indices.end(), {first, first + i - 1, first + i});
    }
    // The sum weighs each triangle by its area. A face with no area at all gets the upright, as
    // normalizing zero would give NaN.
    for (gfx::Vertex& vertex : face)
        vertex.normal = normal == Vec3{} ? maths::up : normalize(normal);
}

MeshKit& MeshKit::triangle(Vec3 a, Vec3 b, Vec3 c)
{
    addFace(std::array{a, b, c});
    return *this;
}

MeshKit& MeshKit::quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 uvSize)
{
    addFace(std::array{a, b, c, d}, std::array{Vec2{}, Vec2{0, uvSize.y}, uvSize, Vec2{uvSize.x, 0}});
    return *this;
}

MeshKit& MeshKit::polygon(const std::vector<Vec3>& corners)
{
    addFace(corners);
    return *this;
}

MeshKit& MeshKit::tile(Vec3 centre, Vec2 size)
{
    const Vec3 across{size.x / 2, 0, 0}, along{0, 0, size.y / 2};
    return quad(centre - across - along, centre - across + along, centre + across + along, centre + across - along);
}

MeshKit& MeshKit::disc(Vec3 centre, float radius, int sides)
{
    return polygon(loop(centre, radius, sides));
}

MeshKit& MeshKit::box(Vec3 centre, Vec3 size, unsigned without)
{
    return taperedBox(centre - Vec3{0, size.y / 2, 0}, {size.x, size.z}, {size.x, size.z}, size.y, without);
}

MeshKit& MeshKit::taperedBox(Vec3 base, Vec2 baseSize, Vec2 topSize, float height, unsigned without)
{
    const auto rectangle = [](Vec3 centre, Vec2 size) {
        const float x = size.x / 2, z = size.y / 2;
        return std::vector{centre + Vec3{-x, 0, -z}, centre + Vec3{-x, 0, z}, centre + Vec3{x, 0, z},
                           centre + Vec3{x, 0, -z}};
    };
    const std::vector<Vec3> lower = rectangle(base, baseSize), upper = rectangle(base + maths::up * height, topSize);

    // In the order of the rectangle's edges: corners 0 and 1 bound the left side, 1 and 2 the
    // front, and so on round.
    constexpr Face sides[] = {Left, Front, Right, Back};
    for (std::size_t i = 0; i < 4; ++i) {
        if (!(without & sides[i]))
            quad(lower[(i + 1) % 4], upper[(i + 1) % 4], upper[i], lower[i]);
    }
    if (!(without & Top))
        polygon(upper);
    if (!(without & Bottom))
        polygon(reversed(lower));
    return *this;
}

MeshKit& MeshKit::beam(Vec3 from, Vec3 to, float thickness)
{
    // Half the diagonal of the square: a thickness of 1 needs a radius of 0.707.
    const float radius = thickness * std::sqrt(0.5f);
    return cylinder(from, to, radius, radius, 4, false);
}

MeshKit& MeshKit::cylinder(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides, bool hasCaps)
{
    const Quat turn = uprightTo(to - from);
    const std::vector<Vec3> lower = loop(from, fromRadius, sides, turn), upper = loop(to, toRadius, sides, turn);
    loft(lower, upper);
    return hasCaps ? polygon(upper).polygon(reversed(lower)) : *this;
}

MeshKit& MeshKit::ball(Vec3 centre, Vec3 radii, int detail)
{
    const std::vector<Vec3> corners = sphereCorners(detail);
    for (std::size_t i = 0; i < corners.size(); i += 3)
        triangle(centre + corners[i] * radii, centre + corners[i + 1] * radii, centre + corners[i + 2] * radii);
    return *this;
}

MeshKit& MeshKit::lathe(Vec3 base, const std::vector<Vec2>& profile, int sides)
{
    const auto loopAt = [&](Vec2 point) { return loop(base + maths::up * point.y, point.x, sides); };
    for (std::size_t i = 1; i < profile.size(); ++i)
        loft(loopAt(profile[i - 1]), loopAt(profile[i]));
    return *this;
}

MeshKit& MeshKit::prism(const std::vector<Vec2>& outline, float fromZ, float toZ)
{
    std::vector<Vec3> back, front;
    for (const Vec2& point : outline) {
        back.emplace_back(point, fromZ);
        front.emplace_back(point, toZ);
    }
    return loft(front, back).polygon(back).polygon(reversed(front));
}

MeshKit& MeshKit::loft(const std::vector<Vec3>& lower, const std::vector<Vec3>& upper)
{
    for (std::size_t i = 0; i < lower.size(); ++i) {
        const std::size_t next = (i + 1) % lower.size();
        // Corner lists of unequal length are not evened out: `at` throws if `upper` is the
        // shorter.
        quad(lower[next], upper.at(next), upper.at(i), lower[i]);
    }
    return *this;
}

MeshKit& MeshKit::add(const gfx::Mesh& mesh)
{
    for (std::size_t subMesh = 0; subMesh < mesh.subMeshes.size(); ++subMesh)
        mesh_->append(mesh, subMesh, frame_, part_);
    return *this;
}

gfx::MeshRef MeshKit::build()
{
    // Colour, part, bone and frame carry over to the next mesh.
    return std::exchange(mesh_, std::make_shared<gfx::Mesh>());
}

}
