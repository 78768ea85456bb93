#pragma once

#include "scene/models/mesh_kit.h"

/// Things that are built. Each stands at the origin of the kit's frame with its front towards +z, on foundations deep
/// enough for a slope.
namespace scene::models {

/// 8 wide and 7 deep, under a pitched roof.
void house(MeshKit& kit, Color walls, Color roof, int storeys);
/// 12 wide and 10 deep, with a shop under an awning.
void flats(MeshKit& kit, Color walls, Color awning, int storeys);
/// 9 wide and 22 deep.
void church(MeshKit& kit);
/// 16 wide and 10 deep.
void barn(MeshKit& kit, Color walls);
void lighthouse(MeshKit& kit);
void beachHut(MeshKit& kit, Color walls);
/// With a towel beside it.
void parasol(MeshKit& kit, Color cloth);
void crane(MeshKit& kit);
void streetLamp(MeshKit& kit);

/// Where a turbine's rotor turns, about z.
inline constexpr Vec3 turbineHub{0, 26, 1.8f};
void turbineMast(MeshKit& kit);
/// Built about its hub, as is the big wheel.
void turbineRotor(MeshKit& kit);

inline constexpr Vec3 bigWheelHub{0, 17, 0};
void bigWheelStand(MeshKit& kit);
void bigWheel(MeshKit& kit);

}
