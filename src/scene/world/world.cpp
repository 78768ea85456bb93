/*
 * Makes two plain materials and the object "Soccer", then runs the scene's builders, of which only
 * the pitch's receives that object.
 */
#include "scene/world/world.h"

#include "engine/core/objects/stage.h"
#include "presentation/scenery/scenery.h"

namespace scene {

Object& authorWorld()
{
    constexpr Color plaster{0.93f, 0.94f, 0.95f};
    // Both materials are set before the builders run.
    Soccer::mat_NoTexture = gfx::makeMaterial({.name = "NoTexture", .color = plaster, .usesVertexColors = false});
    Soccer::mat_NoLight =
        gfx::makeMaterial({.name = "NoLight", .color = plaster, .isLit = false, .usesVertexColors = false});

    Object& soccer = stage::create("Soccer");
    authorCameras();
    authorSky();
    authorPitch(soccer);
    authorStadium();
    authorIsland();
    return soccer;
}

}
