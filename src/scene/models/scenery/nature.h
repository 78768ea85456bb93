#pragma once

#include "scene/models/mesh_kit.h"

/// Things that grow, lie or drift. Each is built at the origin of the kit's frame.
namespace scene::models {

void leafyTree(MeshKit& kit, Color leaves);
void pine(MeshKit& kit, Color needles);
void palm(MeshKit& kit);
/// Half sunk, of radius 1.
void boulder(MeshKit& kit);
/// About 50 long, along x.
void cloud(MeshKit& kit);

}
