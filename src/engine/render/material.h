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
