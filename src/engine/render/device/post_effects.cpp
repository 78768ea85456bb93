/*
 * Collects the enabled effects beside a set of cameras and composes them with the picture in one
 * last pass. The constructor settles which effects remain; apply then makes the reduced copies
 * they need and picks a compose shader for that combination. The reduced targets and the shaders
 * are static and shared between instances, so one apply overwrites the copies of the one before.
 */
#include "engine/render/device/post_effects.h"

#include "engine/core/objects/object.h"
#include "engine/render/camera.h"
#include "engine/render/device/target.h"
#include "engine/render/light.h"
#include "engine/render/shader.h"

#include <GLES3/gl3.h>

namespace gfx {
namespace {

enum Unit { PictureUnit, SoftUnit, DepthUnit, ShaftsUnit };

// The longer sides of the two reduced pictures. They are fixed, so that a blur looks the same on every screen.
constexpr float softPixels = 640, hazyPixels = 256;

// A later camera's effect replaces an earlier one; a disabled effect changes nothing.
template <class Effect>
void take(const Effect*& effect, const Camera& camera)
{
    if (const Effect* found = camera.object().tryGet<Effect>(); found && found->isEnabled())
        effect = found;
}

const Camera& cameraOf(const Component& effect)
{
    return *effect.object().tryGet<Camera>();
}

Shader& passShader(const std::string& name, const std::string& switches = {})
{
    static std::map<std::string, Shader> shaders;
    Shader& shader = shaders.try_emplace(name + switches, "whole_target", name, switches).first->second;
    // The shader is left in use, so a caller sets its values and draws before asking for another.
    shader.use();
    return shader;
}

void cover(Target& target)
{
    target.bind();
    // One triangle spans the target. No state is set here, so blending and depth test must already
    // be off.
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

/// A smaller copy of a picture that can be blurred in place.
struct Reduced {
    Target picture{Target::Kind::Color}, spare{Target::Kind::Color};

    void copyFrom(Target& source, float longerSide)
    {
        const Vec2 full = source.size();
        // With a longer side of 640, 1920 x 1080 becomes 640 x 360; a smaller picture keeps its
        // size.
        const Size size = full * std::min(longerSide / std::max(full.x, full.y), 1.0f);
        picture.setSize(size);
        spare.setSize(size);
        source.copyTo(picture);
    }

    void blur()
    {
        const Vec2 pixel = 1.0f / Vec2(picture.size());
        Shader& shader = passShader("blur");
        picture.bindColorTexture(PictureUnit);
        shader.set("pixelStep", Vec2{pixel.x, 0});
        // Across into spare, then upright back into picture, as a target cannot be read while it
        // is drawn to.
        cover(spare);
        spare.bindColorTexture(PictureUnit);
        shader.set("pixelStep", Vec2{0, pixel.y});
        cover(picture);
    }
};

void setFocus(Shader& shader, const Component& effect, float sharpRange, bool blursNear)
{
    const Camera& camera = cameraOf(effect);
    shader.set("depths", DepthUnit);
    shader.set("planes", Vec3{camera.nearPlane, camera.farPlane, camera.isOrthographic ? 1 : 0});
    shader.set("focus", Vec2{sharpRange, blursNear ? 1 : 0});
}

}

PostEffects::PostEffects(std::span<Camera* const> cameras)
{
    for (const Camera* camera : cameras) {
        take(blur_, *camera);
        take(vignette_, *camera);
        take(shafts_, *camera);
        take(tiltShift_, *camera);
        take(depthOfField_, *camera);
        take(distanceBlur_, *camera);
    }
    // drawShafts uses the light without a null check, so shafts without a light are dropped here.
    if (shafts_ && !Light::strongest(cameraOf(*shafts_).layers))
        shafts_ = nullptr;
    // A blur of the whole picture makes the partial ones pointless, and without them no depth is
    // needed.
    if (blur_) {
        tiltShift_ = nullptr;
        depthOfField_ = nullptr;
        distanceBlur_ = nullptr;
    }
}

void PostEffects::rehearse(Target& output)
{
    Target picture(Target::Kind::ColorAndDepth);
    picture.setSize(Size{64});
    // These belong to no object, which works because neither effect leads to cameraOf.
    const Vignette vignette;
    const Blur blur;

    PostEffects shake, pause;
    shake.vignette_ = &vignette;
    pause.blur_ = &blur;
    shake.apply(picture, output);
    pause.apply(picture, output);
}

void PostEffects::drawShafts(Target& source, Target& shafts) const
{
    const Camera& camera = cameraOf(*shafts_);
    const Light& light = *Light::strongest(camera.layers);
    // In the camera's space. A light straight ahead, (0, 0, 1), gives the origin (0.5, 1.45),
    // above the upper edge.
    const Vec3 toLight = conjugate(camera.object().rotation()) * -light.object().forward();
    // The light is seldom in the picture: its shafts come from just beyond the edge that it lies behind.
    const Vec2 origin = 0.5f + maths::normalized(Vec2(toLight) + Vec2{0, 0.5f}) * 0.95f;

    Shader& shader = passShader("shafts");
    shader.set("origin", origin);
    shader.set("glow", light.color * (light.intensity * shafts_->strength));
    source.bindColorTexture(PictureUnit);
    cover(shafts);
}

void PostEffects::apply(Target& picture, Target& output) const
{
    static Reduced soft, hazy;
    if (blur_ || shafts_ || blursByPlace())
        soft.copyFrom(picture, softPixels);
    // Taken before soft is blurred, so the hazy copy starts from the sharp one.
    if (blur_ || shafts_)
        hazy.copyFrom(soft.picture, hazyPixels);
    if (blursByPlace())
        soft.blur();
    if (blur_)
        hazy.blur();
    // Comes after hazy.blur, which draws into spare as well and would wipe the shafts.
    if (shafts_)
        drawShafts(hazy.picture, hazy.spare);

    // Has to follow the steps above, since they put other shaders in use.
    Shader& shader =
        passShader("compose", fmt::format("{} {} {} {}", vignette_ ? "VIGNETTE" : "", shafts_ ? "SHAFTS" : "",
                                          tiltShift_ ? "TILT_SHIFT" : "", needsDepth() ? "FOCUS" : ""));
    (blur_ ? hazy.picture : picture).bindColorTexture(PictureUnit);
    if (blursByPlace()) {
        soft.picture.bindColorTexture(SoftUnit);
        shader.set("soft", SoftUnit);
    }
    if (needsDepth())
        picture.bindDepthTexture(DepthUnit);
    // If both are shown, depth of field wins.
    if (depthOfField_)
        setFocus(shader, *depthOfField_, depthOfField_->sharpRange, true);
    else if (distanceBlur_)
        setFocus(shader, *distanceBlur_, distanceBlur_->sharpRange, false);
    if (tiltShift_)
        shader.set("sharpShare", tiltShift_->sharpShare);
    if (shafts_) {
        hazy.spare.bindColorTexture(ShaftsUnit);
        shader.set("shafts", ShaftsUnit);
    }
    if (vignette_)
        shader.set("vignette", Vec2{vignette_->darkening, vignette_->fringing});
    cover(output);
}

}
