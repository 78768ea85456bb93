#pragma once

#include "engine/render/picture.h"

#include <memory>
#include <span>

namespace gfx {

class MeshBuffers;

struct Vertex {
    Vec3 position;
    Vec3 normal{0, 1, 0};
    Pixel color{255, 255, 255, 255};
    Vec2 uv;
    // For a skinned mesh: the bone that carries the vertex, and a second one with its share from 0 to 255.
    std::uint8_t bone = 0, secondBone = 0, secondShare = 0;
};

/// A box along the axes; empty until it has been given a point.
struct Box {
    Vec3 low{1e30f}, high{-1e30f};

    bool isEmpty() const { return low.x > high.x; }
    Vec3 centre() const { return (low + high) / 2.0f; }
    Vec3 size() const { return high - low; }
    void include(Vec3 point);
};

/// Triangles, which face the side from which their corners run clockwise.
/// A large mesh is culled piece by piece, so scenery is best merged into few meshes.
class Mesh {
public:
    std::vector<Vertex> vertices;
    /// For each of a renderer's materials, three indices a triangle.
    std::vector<std::vector<std::uint32_t>> subMeshes;

    Mesh();
    Mesh(const Mesh& original);
    ~Mesh();

    /// Call after changing the triangles of a mesh that may have been drawn.
    void markChanged();
    /// Call after changing only its vertices' positions, normals or colours.
    void markVerticesChanged();

    /// Gives each vertex the mean normal of the triangles that use it.
    void recalculateNormals();
    /// Gives every vertex this colour.
    void paint(Color color);
    /// Appends one sub-mesh of `source`, moved by `transform`, to the sub-mesh `into`, which is made if need be.
    void append(const Mesh& source, std::size_t subMesh, const Mat4& transform, std::size_t into);

    std::size_t triangleCount() const;
    Box bounds() const;

    /// The copy on the graphics device, brought up to date.
    MeshBuffers& buffers() const;

private:
    enum class Stale { Nothing, Vertices, Everything };

    mutable std::unique_ptr<MeshBuffers> buffers_;
    mutable Stale stale_ = Stale::Everything;
};

using MeshRef = std::shared_ptr<Mesh>;

}
