#pragma once

#include "engine/render/graphics.h"
#include "engine/render/mesh.h"

namespace gfx {

class Frustum;

/// A mesh on the graphics device, its triangles sorted into compact pieces that are culled one by one.
class MeshBuffers {
public:
    MeshBuffers() = default;
    MeshBuffers(const MeshBuffers&) = delete;
    ~MeshBuffers();

    void load(const Mesh& mesh);
    /// For a mesh whose triangles are the same as before.
    void reloadVertices(const Mesh& mesh);

    const Box& bounds() const { return bounds_; }

    /// Draws the pieces that `frustum` sees; without one, all of them.
    void draw(std::size_t subMesh, const Frustum* frustum, FrameCounts& counts) const;

private:
    struct Piece {
        std::size_t firstIndex, indexCount;
        Box bounds;
    };
    struct Triangle;

    void createBuffers();
    void split(std::span<Triangle> triangles, std::vector<Piece>& pieces);

    std::vector<std::vector<Piece>> subMeshes_;
    std::vector<std::uint32_t> indices_;
    Box bounds_;
    unsigned vertexArray_ = 0, vertexBuffer_ = 0;
};

}
