/*
 * Edits triangle meshes in memory and keeps their device copy in step. The methods that edit
 * record in `stale_` how much of that copy is out of date; code that writes the public vectors
 * directly must call a mark method itself. Nothing is sent before `buffers()`, which loads what is
 * stale and resets the mark.
 */
#include "engine/render/mesh.h"

#include "engine/render/device/mesh_buffers.h"

namespace gfx {

void Box::include(Vec3 point)
{
    low = glm::min(low, point);
    high = glm::max(high, point);
}

Mesh::Mesh() = default;
// Leaves `buffers_` null and `stale_` at Everything, so the copy gets its own device buffers when
// first asked for them.
Mesh::Mesh(const Mesh& original) : vertices(original.vertices), subMeshes(original.subMeshes) {}
Mesh::~Mesh() = default;

void Mesh::markChanged()
{
    stale_ = Stale::Everything;
}

void Mesh::markVerticesChanged()
{
    // The larger mark wins, so a pending full load is not reduced to a vertex reload. This relies
    // on the order of `Stale`.
    stale_ = std::max(stale_, Stale::Vertices);
}

void Mesh::recalculateNormals()
{
    for (Vertex& vertex : vertices)
        vertex.normal = {};
    for (const std::vector<std::uint32_t>& indices : subMeshes) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            Vertex &a = vertices.at(indices[i]), &b = vertices.at(indices[i + 1]), &c = vertices.at(indices[i + 2]);
            // Not normalised: its length is twice the triangle's area, so larger triangles weigh
            // more in the mean.
            const Vec3 normal = cross(b.position - a.position, c.position - a.position);
            a.normal += normal;
            b.normal += normal;
            c.normal += normal;
        }
    }
    for (Vertex& vertex : vertices)
        vertex.normal = maths::normalized(vertex.normal);
    markVerticesChanged();
}

void Mesh::paint(Color color)
{
    for (Vertex& vertex : vertices)
        vertex.color = Pixel::of(color);
    markVerticesChanged();
}

void Mesh::append(const Mesh& source, std::size_t subMesh, const Mat4& transform, std::size_t into)
{
    constexpr std::uint32_t notCopied = ~0u;
    // The inverse transpose keeps normals perpendicular under uneven scale. It needs a transform
    // that can be inverted.
    const glm::mat3 turn = transpose(inverse(glm::mat3(transform)));
    if (subMeshes.size() <= into)
        subMeshes.resize(into + 1);
    std::vector<std::uint32_t>& indices = subMeshes[into];
    const std::size_t firstNew = indices.size();

    std::vector<std::uint32_t> copyOf(source.vertices.size(), notCopied);
    for (const std::uint32_t index : source.subMeshes.at(subMesh)) {
        // Copies a vertex on its first use only, so triangles go on sharing it. With 10 vertices
        // here already, source indices 5, 7, 5 become 10, 11, 10.
        if (copyOf.at(index) == notCopied) {
            copyOf[index] = static_cast<std::uint32_t>(vertices.size());
            Vertex& vertex = vertices.emplace_back(source.vertices[index]);
            vertex.position = transform * Vec4(vertex.position, 1);
            vertex.normal = maths::normalized(turn * vertex.normal);
        }
        indices.push_back(copyOf[index]);
    }

    // A mirroring transform, such as scale (-1, 1, 1), reverses the corners' order; swapping two
    // turns the new triangles' faces back.
    if (determinant(turn) < 0) {
        for (std::size_t i = firstNew; i + 2 < indices.size(); i += 3)
            std::swap(indices[i + 1], indices[i + 2]);
    }
    markChanged();
}

std::size_t Mesh::triangleCount() const
{
    std::size_t corners = 0;
    for (const std::vector<std::uint32_t>& indices : subMeshes)
        corners += indices.size();
    return corners / 3;
}

Box Mesh::bounds() const
{
    Box box;
    for (const Vertex& vertex : vertices)
        box.include(vertex.position);
    return box;
}

MeshBuffers& Mesh::buffers() const
{
    if (!buffers_)
        buffers_ = std::make_unique<MeshBuffers>();
    if (stale_ == Stale::Everything)
        buffers_->load(*this);
    else if (stale_ == Stale::Vertices)
        buffers_->reloadVertices(*this);
    stale_ = Stale::Nothing;
    return *buffers_;
}

}
