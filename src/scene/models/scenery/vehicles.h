#pragma once

#include "scene/models/mesh_kit.h"

/// Things that travel. Each is built at the origin of the kit's frame, on its wheels or its waterline, nose towards +z.
namespace scene::models {

void car(MeshKit& kit, Color body);
void bus(MeshKit& kit, Color body);
void sailingBoat(MeshKit& kit, Color jib);
void fishingBoat(MeshKit& kit, Color hull);
void ferry(MeshKit& kit);
void balloon(MeshKit& kit);

/// Where the plane's propeller turns, about z.
inline constexpr Vec3 propellerHub{0, 0, 4.3f};
void plane(MeshKit& kit);
/// What the plane tows.
void banner(MeshKit& kit);
/// Built about its hub.
void propeller(MeshKit& kit);

}
