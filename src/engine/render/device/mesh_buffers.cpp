/*
 * Cuts each sub-mesh into compact pieces, uploads the vertices in the order of those pieces and
 * draws the visible ones. load fixes the grouping in indices_ and subMeshes_; reloadVertices walks
 * both in the same order, so a piece's firstIndex is also its first vertex in the buffer. draw
 * relies on that and merges neighbouring visible pieces into one call.
 */
#include "engine/render/device/mesh_buffers.h"

#include "engine/render/device/frustum.h"

#include <GLES3/gl3.h>

#include <utility>

namespace gfx {
namespace {

constexpr std::size_t mostTrianglesInPiece = 128;

void describeAttribute(GLuint location, GLint components, GLenum type, bool isNormalized, std::size_t offset)
{
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, type, isNormalized, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

}

// Points into the indices of the mesh being loaded, so it is of use only during load.
struct MeshBuffers::Triangle {
    const std::uint32_t* corners;
    Vec3 centre;
};

MeshBuffers::~MeshBuffers()
{
    // Before the first upload there is nothing on the device to free.
    if (!vertexArray_)
        return;
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertexBuffer_);
}

void MeshBuffers::load(const Mesh& mesh)
{
    indices_.clear();
    subMeshes_.assign(mesh.subMeshes.size(), {});
    std::vector<Triangle> triangles;
    for (std::size_t part = 0; part < subMeshes_.size(); ++part) {
        const std::vector<std::uint32_t>& indices = mesh.subMeshes[part];
        triangles.clear();
        // One or two indices left over at the end are ignored.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const auto corner = [&](std::size_t n) { return mesh.vertices.at(indices[i + n]).position; };
            triangles.push_back({&indices[i], (corner(0) + corner(1) + corner(2)) / 3.0f});
        }
        // Without this check an empty part would get a piece without triangles.
        if (!triangles.empty())
            split(triangles, subMeshes_[part]);
    }
    reloadVertices(mesh);
}

// Halves the triangles across their longest extent until the pieces are small, so neighbours in the list are
// neighbours in space and can be drawn by one call.
void MeshBuffers::split(std::span<Triangle> triangles, std::vector<Piece>& pieces)
{
    // 300 triangles become 150 and 150, then four pieces of 75.
    if (triangles.size() <= mostTrianglesInPiece) {
        pieces.push_back({indices_.size(), triangles.size() * 3, {}});
        for (const Triangle& triangle : triangles)
            indices_.insert(indices_.end(), triangle.corners, triangle.corners + 3);
        return;
    }

    Box spread;
    for (const Triangle& triangle : triangles)
        spread.include(triangle.centre);
    const Vec3 size = spread.size();
    const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
    const std::size_t half = triangles.size() / 2;
    // This only partitions around the middle one, which is cheaper than sorting. The split is by
    // count, so neither half is empty even when the centres coincide.
    std::ranges::nth_element(triangles, triangles.begin() + static_cast<std::ptrdiff_t>(half), {},
                             [axis](const Triangle& triangle) { return triangle.centre[axis]; });
    split(triangles.first(half), pieces);
    split(triangles.subspan(half), pieces);
}

// Flat-shaded meshes share few vertices, so the device gets them corner by corner and needs no indices.
void MeshBuffers::reloadVertices(const Mesh& mesh)
{
    std::vector<Vertex> corners;
    corners.reserve(indices_.size());
    bounds_ = {};
    for (std::vector<Piece>& pieces : subMeshes_) {
        for (Piece& piece : pieces) {
            piece.bounds = {};
            for (const std::uint32_t index : std::span(indices_).subspan(piece.firstIndex, piece.indexCount))
                piece.bounds.include(corners.emplace_back(mesh.vertices.at(index)).position);
            bounds_.include(piece.bounds.low);
            bounds_.include(piece.bounds.high);
        }
    }

    // A second upload suggests that the mesh keeps changing, so the device is told to expect more.
    const GLenum usage = vertexArray_ ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    if (!vertexArray_)
        createBuffers();
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(Vertex)), corners.data(), usage);
}

void MeshBuffers::createBuffers()
{
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    // The vertex array remembers the buffer that is bound when an attribute is described, so both
    // are bound first.
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    describeAttribute(0, 3, GL_FLOAT, false, offsetof(Vertex, position));
    describeAttribute(1, 3, GL_FLOAT, false, offsetof(Vertex, normal));
    // Colour bytes reach the shader as 0 to 1; the bone bytes below are not normalized and arrive
    // as 0 to 255.
    describeAttribute(2, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color));
    describeAttribute(3, 2, GL_FLOAT, false, offsetof(Vertex, uv));
    describeAttribute(4, 3, GL_UNSIGNED_BYTE, false, offsetof(Vertex, bone));
}

void MeshBuffers::draw(std::size_t subMesh, const Frustum* frustum, FrameCounts& counts) const
{
    glBindVertexArray(vertexArray_);
    std::size_t first = 0, count = 0;
    // Ends a run of visible pieces. With four pieces of 225 vertices and the third hidden,
    // vertices 0 to 449 and then 675 to 899 are drawn: two calls, 225 triangles. Setting count
    // back to 0 lets the next run begin.
    const auto flush = [&] {
        if (count == 0)
            return;
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
        ++counts.drawCalls;
        counts.triangles += static_cast<int>(std::exchange(count, 0) / 3);
    };

    for (const Piece& piece : subMeshes_.at(subMesh)) {
        if (frustum && !frustum->sees(piece.bounds)) {
            flush();
            continue;
        }
        if (count == 0)
            first = piece.firstIndex;
        count += piece.indexCount;
    }
    flush();
}

}
