/*
 * Gives the sea a faceted surface and makes waves on it. `start` splits the mesh into separate
 * triangles and hangs `CalcWave` on the renderer, to run before drawing, while `update` keeps the
 * shader keyword and the main camera's depth in line with `edgeBlend`. Clearing `run` stops both.
 */
#include "presentation/scenery/water.h"

#include "engine/core/clocks.h"
#include "engine/core/objects/stage.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"

namespace {

void keepMainCameraDepth()
{
    // Adds the flag to whatever other modes the camera has. `setEdgeBlend` repeats this, so a new
    // main camera gets it too.
    if (gfx::Camera* camera = gfx::Camera::main())
        camera->depthTextureMode |= gfx::Camera::DepthTextureMode::Depth;
}

}

void Water_LowPoly::start()
{
    keepMainCameraDepth();
    const Ref<gfx::MeshRenderer> surface = stage::componentOf<gfx::MeshRenderer>(object());
    makeMeshLowPoly(*surface->mesh);
    surface->beforeDrawing = [water = Ref(this), mesh = surface->mesh] {
        // The renderer may outlive this component, hence the check of `water` before its use.
        if (water && water->isEnabled() && water->run)
            water->CalcWave(*mesh, clocks::elapsed());
    };
}

void Water_LowPoly::update()
{
    if (run)
        setEdgeBlend();
}

void Water_LowPoly::setEdgeBlend()
{
    if (!gfx::supportsDepthTextures())
        edgeBlend = false;
    if (!edgeBlend) {
        gfx::disableShaderKeyword(edgeBlendKeyword);
        return;
    }
    gfx::enableShaderKeyword(edgeBlendKeyword);
    keepMainCameraDepth();
}

void Water_LowPoly::makeMeshLowPoly(gfx::Mesh& mesh)
{
    std::vector<gfx::Vertex> corners;
    for (std::vector<std::uint32_t>& indices : mesh.subMeshes) {
        for (std::uint32_t& index : indices) {
            // Indices 0, 1, 2, 1, 3, 2 become 0 to 5, and four vertices become six. The old
            // vertices stay until all submeshes have been read, as these may share them.
            corners.push_back(mesh.vertices.at(index));
            index = static_cast<std::uint32_t>(corners.size() - 1);
        }
    }
    mesh.vertices = std::move(corners);
    mesh.recalculateNormals();
    mesh.markChanged();
}

void Water_LowPoly::CalcWave(gfx::Mesh& mesh, double seconds) const
{
    // The whole waves are dropped while still in double precision, so the motion stays smooth
    // however long the game runs: 10 seconds make 5.3 waves, of which 0.3 is kept.
    const auto phase = static_cast<float>(std::fmod(waveFrequency * seconds, 1.0));
    for (gfx::Vertex& vertex : mesh.vertices) {
        // Leaves out the vertex's height, which the last wave changed. Corners at the same x and z
        // get the same height, so the separate triangles show no gaps.
        const float fromSource = distance(Vec3{vertex.position.x, 0, vertex.position.z}, waveSource1);
        vertex.position.y = waveHeight * std::sin(2 * maths::pi * (glm::fract(fromSource / waveLength) + phase));
    }
    mesh.recalculateNormals();
}
