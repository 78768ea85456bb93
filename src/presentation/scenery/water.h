#pragma once

#include "engine/core/objects/component.h"
#include "engine/render/mesh.h"

/// Facets the mesh of its object's renderer and moves it in circular waves, in the frames in which it is drawn.
class Water_LowPoly : public Component {
public:
    /// The global shader keyword by which the sea's shader blends its edges.
    static constexpr std::string_view edgeBlendKeyword = "WATER_EDGEBLEND_ON";

    bool run = true;
    /// The centre of the waves, in the mesh's own space.
    Vec3 waveSource1{2, 0, 2};
    float waveFrequency = 0.53f; ///< Waves a second.
    float waveHeight = 0.48f;
    float waveLength = 0.71f;
    /// Softens the water where it meets other geometry, from the main camera's depth. A device without depth
    /// textures clears it for good.
    bool edgeBlend = true;

    /// Gives each triangle corners of its own, and so a flat normal.
    static void makeMeshLowPoly(gfx::Mesh& mesh);
    /// Shapes `mesh` as the waves stand at that time.
    void CalcWave(gfx::Mesh& mesh, double seconds) const;
    /// Switches the edge-blend keyword as `edgeBlend` says, and has the main camera keep its depth for it.
    void setEdgeBlend();

    void start() override;
    void update() override;
};
