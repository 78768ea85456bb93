/*
 * Draws one camera's picture in a fixed order: gather and sort the draws, render a shadow map if a
 * drawn surface receives shadows, clear the target, then draw surface by surface. A CameraPass
 * lives for a single call of drawCamera and carries the light, the shadow fit and the kept depth
 * between these steps. Surfaces get their own device state and a shader picked by their features,
 * and a pass that draws ends with the state reset.
 */
#include "engine/render/device/camera_pass.h"

#include "engine/core/objects/object.h"
#include "engine/render/camera.h"
#include "engine/render/device/mesh_buffers.h"
#include "engine/render/device/shadow_map.h"
#include "engine/render/device/target.h"
#include "engine/render/draw_list.h"
#include "engine/render/light.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

namespace gfx {
namespace {

constexpr int colorUnit = 0, shadowUnit = 1, sceneDepthUnit = 2;

enum Feature : unsigned { Lit = 1, Textured = 2, Skinned = 4, Shadowed = 8 };

// One program for each combination, so that no pixel pays for a feature that it does not use.
Shader& surfaceShader(unsigned features, const std::string& fragment = "surface")
{
    // A map never moves its entries, so the references handed out stay valid as more shaders are
    // added.
    static std::map<std::pair<unsigned, std::string>, Shader> shaders;
    const auto key = std::pair(features, fragment);
    if (const auto found = shaders.find(key); found != shaders.end())
        return found->second;

    // Lit | Skinned is 5 and yields LIT and SKINNED, with blanks for the rest.
    const std::string switches =
        fmt::format("{} {} {} {}", features & Lit ? "LIT" : "", features & Textured ? "TEXTURED" : "",
                    features & Skinned ? "SKINNED" : "", features & Shadowed ? "SHADOWED" : "");
    return shaders.try_emplace(key, "surface", fragment, switches).first->second;
}

// What a camera that keeps no depth lends to the surfaces that read it: the far plane everywhere.
Target& farDepth()
{
    static Target far(Target::Kind::Depth);
    // Cleared once, on first use. The clear obeys the depth mask, so keepDepth resets the state
    // before it comes here; it also leaves this target bound, so keepDepth binds its own again.
    static const bool isCleared = [] {
        far.bind();
        glClear(GL_DEPTH_BUFFER_BIT);
        return true;
    }();
    (void)isCleared;
    return far;
}

void enable(GLenum capability, bool isOn)
{
    isOn ? glEnable(capability) : glDisable(capability);
}

Vec3 rgbOf(Color color)
{
    return {color.r, color.g, color.b};
}

void applyState(const Material& material)
{
    const bool isOpaque = material.blend == Blend::Opaque;
    // Surfaces that read depth blend even when opaque, so their alpha counts, yet they still write
    // depth.
    enable(GL_BLEND, !isOpaque || material.readsDepth);
    // Additive blending leaves the target's alpha alone; otherwise coverage adds up: 0.5 over 0.5
    // gives 0.5 + 0.5 * 0.5 = 0.75.
    if (material.blend == Blend::Additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    enable(GL_DEPTH_TEST, !material.ignoresDepth);
    glDepthMask(isOpaque);
    enable(GL_CULL_FACE, !material.isTwoSided);
    enable(GL_POLYGON_OFFSET_FILL, material.hasDepthBias);
    // Negative values pull the surface towards the viewer; they matter only while the offset is
    // enabled.
    glPolygonOffset(-1, -4);
}

void setBones(Shader& shader, std::span<const Mat4> bones)
{
    // Three rows are sent for each bone, as the last row of such a matrix is 0, 0, 0, 1. Bone 2
    // fills rows 6 to 8. There must be at most maxBones bones, since the array has no room for
    // more.
    std::array<Vec4, 3 * SkinnedMeshRenderer::maxBones> rows;
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Mat4 transposed = transpose(bones[i]);
        std::copy_n(&transposed[0], 3, &rows[3 * i]);
    }
    shader.set("boneRows", std::span<const Vec4>(rows).first(3 * bones.size()));
}

void drawMesh(const Draw& draw, Shader& shader, FrameCounts& counts)
{
    shader.set("toClip", draw.toClip);
    if (!draw.bones.empty())
        setBones(shader, draw.bones);
    const Frustum frustum(draw.toClip);
    // The frustum comes from the draw's own matrix, so pieces are tested in the mesh's space
    // without transforming their bounds. Bones move vertices away from the bounds measured at
    // upload, so skinned meshes are drawn whole.
    draw.mesh->buffers().draw(draw.subMesh, draw.bones.empty() ? &frustum : nullptr, counts);
}

class CameraPass {
public:
    CameraPass(const Camera& camera, Size pixels, unsigned frame, FrameCounts& counts)
        : camera_(camera), light_(Light::strongest(camera.layers)), frame_(frame),
          counts_(counts), view_{camera.worldToClip(static_cast<float>(pixels.x) / static_cast<float>(pixels.y)),
                                 camera.object().position(), camera.object().rotation(), pixels, camera.isOrthographic}
    {
    }

    void drawInto(Target& target)
    {
        const DrawList list(view_, view_.worldToClip, camera_.layers, frame_);
        const std::vector<const Draw*> draws = list.sorted();
        const bool clearsColor = camera_.clear == Camera::Clear::SolidColor;
        if (draws.empty() && !clearsColor)
            return;

        // Comes before target.bind, because the shadow pass binds a target of its own.
        if (light_ && light_->shadows != Light::Shadows::None && std::ranges::any_of(draws, &Draw::receivesShadows))
            drawShadows();

        target.bind();
        // Clearing obeys the depth mask and the scissor, so both are reset first.
        resetDeviceState();
        const Color background = camera_.background;
        glClearColor(background.r, background.g, background.b, background.a);
        glClear(GL_DEPTH_BUFFER_BIT | (clearsColor ? GL_COLOR_BUFFER_BIT : 0));
        for (const Draw* draw : draws) {
            // Has to precede applyState, since keepDepth resets the device state. It runs at most
            // once in a pass.
            if (draw->material->readsDepth && !sceneDepth_)
                keepDepth(target);
            applyState(*draw->material);
            if (draw->custom)
                draw->custom->draw(view_);
            else
                drawSurface(*draw);
        }
        resetDeviceState();
    }

private:
    // Before the first surface that reads it, the solid ones are all drawn, and the see-through ones write no depth.
    void keepDepth(Target& target)
    {
        static Target kept(Target::Kind::Depth);
        resetDeviceState();
        sceneDepth_ = &farDepth();
        if (has(camera_.depthTextureMode, Camera::DepthTextureMode::Depth) && supportsDepthTextures()) {
            kept.setSize(target.size());
            target.copyDepthTo(kept);
            sceneDepth_ = &kept;
        }
        target.bind();
    }

    void drawShadows()
    {
        shadows_ = ShadowMap::fit(view_, light_->object().rotation());
        const DrawList casters(view_, shadows_->worldToClip, camera_.layers, frame_, true);

        ShadowMap::target().bind();
        resetDeviceState();
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pushes the casters away from the light, so that rounding does not make surfaces shade
        // themselves.
        glPolygonOffset(2, 4);
        for (const Draw* draw : casters.sorted()) {
            if (draw->material->blend != Blend::Opaque)
                continue;
            // Only depth is wanted here, so light and texture are left out; skinning stays, as it
            // moves the outline.
            Shader& shader = surfaceShader(draw->bones.empty() ? 0u : Skinned);
            shader.use();
            drawMesh(*draw, shader, counts_);
        }
    }

    void drawSurface(const Draw& draw)
    {
        const Material& material = *draw.material;
        const bool isShadowed = shadows_ && draw.receivesShadows;
        Shader& shader = surfaceShader((material.isLit ? Lit : 0u) | (draw.texture ? Textured : 0u) |
                                           (draw.bones.empty() ? 0u : Skinned) | (isShadowed ? Shadowed : 0u),
                                       material.shader);
        shader.use();
        if (material.readsDepth) {
            sceneDepth_->bindDepthTexture(sceneDepthUnit);
            shader.set("sceneDepth", sceneDepthUnit);
            shader.set("depthPlanes", Vec3{camera_.nearPlane, camera_.farPlane, camera_.isOrthographic ? 1 : 0});
        }
        shader.set("tint", draw.color);
        shader.set("vertexColorShare", material.usesVertexColors ? 1.0f : 0.0f);
        if (material.isLit) {
            setLight(shader, draw.toWorld);
            shader.set("vividness", material.vividness);
        }
        if (draw.texture) {
            draw.texture->bind(colorUnit);
            shader.set("region", Vec4{draw.region.x, draw.region.y, draw.region.width, draw.region.height});
        }
        if (isShadowed) {
            ShadowMap::target().bindDepthTexture(shadowUnit);
            shader.set("shadowMap", shadowUnit);
            shader.set("toShadow", shadows_->worldToClip * draw.toWorld);
        }
        // A mirroring scale such as (-1, 1, 1) has a determinant of -1 and turns the winding
        // round, so the front face is swapped to keep culling right.
        glFrontFace(determinant(glm::mat3(draw.toWorld)) < 0 ? GL_CCW : GL_CW);
        drawMesh(draw, shader, counts_);
    }

    void setLight(Shader& shader, const Mat4& toWorld) const
    {
        // The inverse transpose keeps normals perpendicular under uneven scale: (2, 1, 1) becomes
        // (0.5, 1, 1).
        shader.set("normalToWorld", Mat4(transpose(inverse(glm::mat3(toWorld)))));
        shader.set("ambientLight",
                   rgbOf(ambient.color) * ambient.intensity * (light_ ? rgbOf(light_->ambientTint) : Vec3{1}));
        shader.set("toEye", view_.rotation * -maths::forward);
        shader.set("directLight", light_ ? rgbOf(light_->color) * light_->intensity : Vec3{});
        // Without a light directLight is black, and up merely gives a valid direction.
        shader.set("toLight", light_ ? -light_->object().forward() : maths::up);
    }

    const Camera& camera_;
    const Light* light_;
    unsigned frame_;
    FrameCounts& counts_;
    View view_;
    std::optional<ShadowMap> shadows_;
    Target* sceneDepth_ = nullptr;
};

}

void drawCamera(const Camera& camera, Target& target, unsigned frame, FrameCounts& counts)
{
    CameraPass(camera, target.size(), frame, counts).drawInto(target);
}

void resetDeviceState()
{
    for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND, GL_POLYGON_OFFSET_FILL, GL_SCISSOR_TEST})
        glDisable(capability);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    glBindVertexArray(0);
}

}
