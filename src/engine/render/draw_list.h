#pragma once

#include "engine/render/device/frustum.h"
#include "engine/render/renderer.h"

#include <span>

namespace gfx {

/// One sub-mesh with everything needed to draw it, or else a custom renderer.
struct Draw {
    const Mesh* mesh = nullptr;
    std::size_t subMesh = 0;
    const Material* material = nullptr;
    Texture* texture = nullptr;
    Rect region{0, 0, 1, 1}; ///< The part of the texture that the mesh's uvs span.
    Color color;
    Mat4 toWorld{1}, toClip{1};
    std::span<const Mat4> bones;
    CustomRenderer* custom = nullptr;
    bool receivesShadows = false;
    int order = 0;
    float distance = 0;
};

/// What the renderers have to show to one camera, or to its light.
class DrawList {
public:
    /// The camera's, also while the list is for its shadows.
    const View& view;
    /// Differs for every drawn frame, and is never 0.
    const unsigned frame;

    /// Gathers what lies within `worldToClip` from the shown renderers on `layers`.
    DrawList(const View& view, const Mat4& worldToClip, unsigned layers, unsigned frame, bool castersOnly = false);

    bool sees(Vec3 centre, float radius) const;

    /// Adds each sub-mesh that has a material, if the mesh is in sight. Returns them for finishing touches.
    std::span<Draw> add(const Renderer& renderer, const Mesh& mesh, const Mat4& toWorld,
                        std::span<const Mat4> bones = {});
    void add(CustomRenderer& renderer);

    /// The solid ones from near to far, then the solid ones that read the depth of the others, then the see-through
    /// ones from far to near.
    std::vector<const Draw*> sorted() const;

private:
    Mat4 worldToClip_;
    Frustum frustum_;
    std::vector<Draw> draws_;
};

/// A square from (0, 0) to (1, 1) in the xy plane, with uvs to match.
const Mesh& unitSquare();

}
