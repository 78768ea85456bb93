#pragma once

#include "engine/render/mesh.h"

namespace scene {

/// One side of the stadium's bowl, with the bend at its +x end. Its origin is on the ground, at the middle of its
/// front wall, and it rises towards +z.
struct Stand {
    float halfLength;          ///< Of the straight part.
    int blocks;                ///< Of seats, between the aisles.
    Color trim;                ///< Of the awning and the outer wall.
    Color leftFans, rightFans; ///< What most of the crowd wears in each half.
    bool hasDugouts = false;
    /// Has no board in the middle, so that the goal stands out against the dark wall.
    bool isBehindGoal = false;

    /// The radius of the front wall in the bend.
    static constexpr float bendRadius = 4;
    /// The crowd is dealt into this many meshes, so that neighbours can move out of step.
    static constexpr int fanGroups = 3;

    /// The concrete, the outer wall and the boards in front.
    gfx::MeshRef terraces() const;
    gfx::MeshRef seats() const;
    /// One group of the crowd; the distant form has the same people in fewer triangles.
    gfx::MeshRef fans(int group, std::uint64_t seed, bool isDistant) const;
    gfx::MeshRef roof() const;
    /// It stands behind the bend.
    gfx::MeshRef floodlight() const;
    /// The front wall, the slope and the back wall, for the ball: three corners a triangle.
    std::vector<Vec3> outline() const;
};

}
