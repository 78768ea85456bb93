#pragma once

#include "engine/render/mesh.h"

namespace scene {

/// A place on Earth, in degrees north and east.
struct Coordinates {
    float latitude, longitude;

    /// From the globe's centre, of length 1. Longitude 0 faces -z.
    Vec3 direction() const;
};

/// How far the land stands out of a sea of radius 1.
inline constexpr float globeLandRadius = 1.015f;

/// The Earth in three sub-meshes: the sea and the green land, both to be tinted, and the rest in its own colours.
gfx::MeshRef globeMesh();
/// A map pin with its point at the origin and its face towards +z: the body, to be tinted, and its eye.
gfx::MeshRef mapPinMesh(float height);

}
