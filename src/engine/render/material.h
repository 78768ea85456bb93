#pragma once

#include "engine/core/color.h"

#include <memory>
#include <string>

namespace gfx {

class Texture;

enum class Blend { Opaque, Alpha, Additive };

/// How a surface looks: its colour, times its vertices' colours, times its texture, times the light.
struct Material {
    std::string name;
    Color color = colors::white;
    std::shared_ptr<Texture> texture;
    Blend blend = Blend::Opaque;
    bool isLit = true;
    /// From 0 to 1: makes a lit surface brighter and its colour purer, for what must stand out from the scenery.
    float vividness = 0;
    bool usesVertexColors = true;
    bool isTwoSided = false;
    /// Wins against a surface in the same plane: for what lies on the ground.
    bool hasDepthBias = false;
    /// Drawn whatever stands in front of it.
    bool ignoresDepth = false;
    /// The fragment stage "shaders/NAME.frag" that follows "surface.vert" for it.
    std::string shader = "surface";
    /// Its shader reads, in `sceneDepth` at `gl_FragCoord.xy / vec2(textureSize(sceneDepth, 0))`, the depth that the
    /// solid surfaces left (with `depthPlanes`: near, far, and 1 for an orthographic camera). It is drawn after them,
    /// and its alpha blends it in even when it is solid. Where its camera keeps no depth (`Camera::depthTextureMode`),
    /// the depth reads as the far plane everywhere.
    bool readsDepth = false;
};

using MaterialRef = std::shared_ptr<const Material>;

/// `makeMaterial({.name = "Glass", .blend = Blend::Alpha})`.
inline MaterialRef makeMaterial(Material material)
{
    return std::make_shared<const Material>(std::move(material));
}

/// White, opaque and lit: shows a mesh in its vertices' colours.
const MaterialRef& plainMaterial();
/// White, unlit, two-sided and see-through, with a depth bias: what sprites, lines, trails and particles start with.
const MaterialRef& flatMaterial();

}
