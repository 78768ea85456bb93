/*
 * Turns shown components into entries of a camera's `DrawList`. Enabling a renderer puts it in
 * `shownRenderers` and disabling takes it out; `submit` then chooses mesh, matrix and extras for
 * one view. The methods of `View` supply the camera maths for that choice.
 */
#include "engine/render/renderer.h"

#include "engine/core/objects/object.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace gfx {
namespace {

std::vector<Renderer*> shownRenderers;

}

Vec3 View::directionTo(Vec3 point) const
{
    // Orthographic lines of sight are parallel, so the point does not matter.
    return isOrthographic ? rotation * maths::forward : maths::normalized(point - position);
}

Mat4 View::facing(Vec3 centre, float size) const
{
    // Takes effect from the last step back: the square's middle moves to the origin, then it is
    // scaled, turned and moved to `centre`.
    const Mat4 turned = translate(Mat4{1}, centre) * mat4_cast(rotation);
    return translate(scale(turned, Vec3{size}), Vec3{-0.5f, -0.5f, 0});
}

float View::pixelsPerUnit(Vec3 point) const
{
    // In a perspective view, w is the depth before the eye; the lower limit avoids dividing by
    // zero or by a negative depth behind it.
    const float depth = std::max((worldToClip * Vec4(point, 1)).w, 0.01f);
    const float unitHeight = (worldToClip * Vec4(rotation * maths::up, 0)).y;
    // Clip space is 2 high, hence the half: a unit height of 1 at depth 10 on 1000 pixels gives
    // 50.
    return unitHeight / depth * static_cast<float>(pixels.y) / 2;
}

const std::vector<Renderer*>& Renderer::shown()
{
    return shownRenderers;
}

void Renderer::setMaterial(MaterialRef material)
{
    // Makes a first slot if there is none and leaves the others as they are.
    materials.resize(std::max<std::size_t>(materials.size(), 1));
    materials.front() = std::move(material);
}

Color Renderer::color(std::size_t slot) const
{
    if (slot < colors_.size() && colors_[slot])
        return *colors_[slot];
    return slot < materials.size() && materials[slot] ? materials[slot]->color : colors::white;
}

void Renderer::setColor(Color color, std::size_t slot)
{
    // Slots skipped by this stay unset and go on using their material's colour.
    if (colors_.size() <= slot)
        colors_.resize(slot + 1);
    colors_[slot] = color;
}

void Renderer::onEnable()
{
    shownRenderers.push_back(this);
}

void Renderer::onDisable()
{
    std::erase(shownRenderers, this);
}

void CustomRenderer::submit(DrawList& list)
{
    list.add(*this);
}

MeshRenderer::MeshRenderer(MeshRef mesh, MaterialRef material)
    : MeshRenderer(std::move(mesh), std::vector{std::move(material)})
{
}

MeshRenderer::MeshRenderer(MeshRef mesh, std::vector<MaterialRef> materials) : mesh(std::move(mesh))
{
    this->materials = std::move(materials);
    castsShadows = receivesShadows = true;
}

const Mesh* MeshRenderer::prepare(const DrawList& list)
{
    // The exchange notes the frame, so further views in it do not run the work again. It comes
    // before the mesh is chosen, so it may still change that.
    if (beforeDrawing && std::exchange(preparedFrame_, list.frame) != list.frame)
        beforeDrawing();
    const bool isDistant = distantMesh && list.view.pixelsPerUnit(object().position()) < distantBelow;
    return (isDistant ? distantMesh : mesh).get();
}

void MeshRenderer::submit(DrawList& list)
{
    if (const Mesh* shown = prepare(list))
        list.add(*this, *shown, object().worldMatrix());
}

void SkinnedMeshRenderer::submit(DrawList& list)
{
    // The largest scale bounds the reach along every axis: reach 3 at scale (1, 2, 1) gives 6.
    // Returning before `prepare` is what skips `beforeDrawing`.
    const Vec3 scale = abs(object().worldScale());
    if (!list.sees(object().position(), reach * std::max({scale.x, scale.y, scale.z})))
        return;
    // `bones` is read only after `prepare`, so this frame's pose counts. Bones beyond `maxBones`
    // are left out.
    if (const Mesh* shown = prepare(list))
        list.add(*this, *shown, object().worldMatrix(), std::span(bones).first(std::min(bones.size(), maxBones)));
}

SpriteRenderer::SpriteRenderer(SpriteRef sprite, Color tint, int order) : sprite(std::move(sprite))
{
    setMaterial(flatMaterial());
    setColor(tint);
    sortingOrder = order;
}

void SpriteRenderer::submit(DrawList& list)
{
    if (!sprite)
        return;

    Mat4 toWorld = object().worldMatrix();
    if (!sprite->shape) {
        // Pixels become units: 200 pixels at 100 per unit are 2 wide. The pivot is moved after
        // scaling, thus as a share of the sprite: (0.5, 0.5) centres it.
        const Vec2 size = sprite->size() / sprite->pixelsPerUnit;
        toWorld = translate(scale(toWorld, Vec3{size, 1}), Vec3{-sprite->pivot, 0});
    }
    // Texture and region go into the draws themselves, so sprites can share one material.
    for (Draw& draw : list.add(*this, sprite->shape ? *sprite->shape : unitSquare(), toWorld)) {
        draw.texture = sprite->texture.get();
        draw.region = sprite->region;
    }
}

}
