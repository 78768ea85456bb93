#pragma once

#include "engine/render/mesh.h"

namespace scene {

/// The toy stadium on its floating island, as on the title screen: about 26 across, with its pitch at y = 0.
gfx::MeshRef titleIslandMesh();
/// A football of radius 1.
gfx::MeshRef titleBallMesh();

}
