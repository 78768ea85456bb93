/*
 * Both materials are built on the first call and kept, so later calls share one object for each.
 */
#include "engine/render/material.h"

namespace gfx {

const MaterialRef& plainMaterial()
{
    static const MaterialRef plain = makeMaterial({.name = "Plain"});
    return plain;
}

const MaterialRef& flatMaterial()
{
    static const MaterialRef flat =
        makeMaterial({.name = "Flat", .blend = Blend::Alpha, .isLit = false, .isTwoSided = true, .hasDepthBias = true});
    return flat;
}

}
