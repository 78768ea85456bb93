#pragma once

#include "engine/core/maths.h"
#include "engine/core/objects/component.h"
#include "engine/render/material.h"

#include <functional>
#include <optional>
#include <vector>

namespace gfx {

class DrawList;
class Mesh;
struct Sprite;

/// What a camera sees, for the time that it draws.
struct View {
    Mat4 worldToClip;
    Vec3 position;
    Quat rotation;
    Size pixels;
    bool isOrthographic = false;

    /// From the eye towards a point, of length 1.
    Vec3 directionTo(Vec3 point) const;
    /// Turns `unitSquare` to face the eye, with its middle at `centre` and sides of `size`.
    Mat4 facing(Vec3 centre, float size) const;
    /// How many pixels one unit covers at that point.
    float pixelsPerUnit(Vec3 point) const;
};

/// Something that cameras draw while it is shown and its object's layer is one of theirs.
class Renderer : public Component {
public:
    /// One for each sub-mesh. A sub-mesh without one is not drawn.
    std::vector<MaterialRef> materials;
    /// See-through things are drawn from the lowest order to the highest, and equals from far to near.
    int sortingOrder = 0;
    bool castsShadows = false;
    bool receivesShadows = false;

    /// Every shown renderer.
    static const std::vector<Renderer*>& shown();

    /// The first material, or none.
    MaterialRef material() const { return materials.empty() ? nullptr : materials.front(); }
    void setMaterial(MaterialRef material);

    /// The colour that this renderer draws the slot with: its own if it was given one, else the material's.
    Color color(std::size_t slot = 0) const;
    /// Replaces the material's colour for this renderer alone.
    void setColor(Color color, std::size_t slot = 0);

    /// Adds what there is to see to a camera's list.
    virtual void submit(DrawList& list) = 0;

    void onEnable() override;
    void onDisable() override;

private:
    std::vector<std::optional<Color>> colors_;
};

/// The base of a see-through renderer that makes its own calls to the graphics device.
class CustomRenderer : public Renderer {
public:
    /// Called with alpha blending and the depth test on, depth writing and culling off. It may leave any state behind.
    virtual void draw(const View& view) = 0;

    void submit(DrawList& list) final;
};

/// Draws a mesh where its object is. It casts and receives shadows unless told otherwise.
class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;
    /// A simpler mesh with the same sub-meshes, drawn while one unit covers fewer than `distantBelow` pixels.
    std::shared_ptr<Mesh> distantMesh;
    float distantBelow = 0;
    /// Work that only matters if the mesh is drawn: runs once in each drawn frame. Capture `Ref`s, never `this`, so
    /// that a copy of a template calls its own parts.
    std::function<void()> beforeDrawing;

    explicit MeshRenderer(std::shared_ptr<Mesh> mesh = {}, MaterialRef material = plainMaterial());
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::vector<MaterialRef> materials);

    void submit(DrawList& list) override;

protected:
    /// Runs `beforeDrawing` if it is due, and returns the mesh for this view.
    const Mesh* prepare(const DrawList& list);

private:
    unsigned preparedFrame_ = 0;
};

/// A mesh bent by bones. Pose them in `beforeDrawing`, which is skipped while the mesh is out of sight.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    static constexpr std::size_t maxBones = 32;

    /// For each bone, from the mesh as modelled to its posed place in the object's space. None: as modelled.
    std::vector<Mat4> bones;
    /// No pose reaches farther from the object than this.
    float reach = 3;

    using MeshRenderer::MeshRenderer;

    void submit(DrawList& list) override;
};

/// A sprite in its object's xy plane, tinted by `setColor`. Euler angles (90, 0, 0) lay it on the ground.
class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<const Sprite> sprite;

    explicit SpriteRenderer(std::shared_ptr<const Sprite> sprite = {}, Color tint = colors::white, int order = 0);

    void submit(DrawList& list) override;
};

}
