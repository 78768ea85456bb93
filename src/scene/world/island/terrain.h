#pragma once

#include "engine/render/mesh.h"

#include <array>

/// The island. Places on it are (x, z) points, and headings are degrees clockwise from north, which is +z.
namespace scene::island {

inline constexpr float seaLevel = -4.5f;
/// From the centre spot to the edges of the paving round the stadium.
inline constexpr Vec2 halfPlaza{58, 74};

/// The place at that distance from the centre spot.
Vec2 towards(float heading, float distance);
float headingOf(Vec2 place);
Vec3 atHeight(Vec2 place, float y);
/// 0 on the paving.
float distanceFromPlaza(Vec2 place);
/// How far the water's edge is from the centre spot.
float shoreDistance(float heading);

using Facet = std::array<Vec3, 3>;

/// The land from the plaza to the shore: level in town, with hills to the north-west, cliffs and beaches.
class Terrain {
public:
    enum class Cover { Sea, Meadow, Field, Rock, Snow, Sand };

    struct Spot {
        Vec3 position;
        Cover cover;
    };

    Terrain();

    /// The ground at a place outside the plaza.
    Spot at(Vec2 place) const;
    gfx::MeshRef mesh() const;

private:
    struct Patch {
        Facet corners;
        Cover cover;
        Color color;
    };

    /// The land is cut like a cake, which makes a place quick to find.
    std::vector<std::vector<Patch>> slices_;
};

}
