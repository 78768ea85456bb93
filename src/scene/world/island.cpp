/*
 * Lays flat ground in four tiles, then creates five more objects by name and adds nothing to them.
 */
#include "engine/core/stage.h"
#include "engine/render/renderer.h"
#include "scene/models/mesh_kit.h"
#include "scene/world/world.h"

namespace scene {

void authorIsland()
{
    MeshKit land;
    land.color(Color::bytes(150, 186, 110));
    // The side tiles cover x from 38 to 100 and the end tiles z from 54 to 120, so a hole of 76 by
    // 108 stays open in the middle.
    for (const float side : {-1.0f, 1.0f})
        land.tile({side * 69, groundLevel, 0}, {62, 240}).tile({0, groundLevel, side * 87}, {76, 66});
    stage::create("Terrain").add<gfx::MeshRenderer>(land.build());

    for (const char* name : {"Combined_Surroundings_01", "Combined_Surroundings_02", "Quillon_Stadium_Moving",
                             "Water_LowPoly", "Water_LowPoly_Static"})
        stage::create(name);
}

}
