/*
 * Draws the sky as a mesh of three colour bands on a child of the camera's object. `start` builds
 * the mesh once; after that `update` reads the day's progress and has `paint` rewrite the vertex
 * colours when they change. Without a camera `start` gives up, `meshRenderer` stays empty and
 * `update` does nothing.
 */
#include "presentation/scenery/gradient_background.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "presentation/scenery/day_night_cycle.h"
#include "presentation/scenery/scenery.h"
#include "shell/debug_log.h"

namespace {

SkyColors blend(const SkyColors& from, const SkyColors& to, float weight)
{
    return {maths::lerp(from.Top, to.Top, weight), maths::lerp(from.Mid, to.Mid, weight),
            maths::lerp(from.Horizon, to.Horizon, weight), maths::lerp(from.Bottom, to.Bottom, weight)};
}

}

void Camera_GradientBackground::start()
{
    gradientCam = object().get<gfx::Camera>();
    if (!gradientCam) {
        logging::write(logging::Type::Error, "Must attach GradientBackground script to the camera");
        return;
    }

    mesh = std::make_shared<gfx::Mesh>();
    // Edge n gets vertex 2n on the left and 2n + 1 on the right, and the indices below and `paint`
    // rely on that. The first band, for example, lies between vertices 0, 1 and 2, 3.
    for (int edge = 0; edge < 4; ++edge) {
        for (const float x : {-m_width, m_width})
            mesh->vertices.push_back({.position = {x, m_elevationsTopDown[edge], 1}});
    }
    mesh->subMeshes = {{0, 1, 2, 1, 3, 2, 2, 3, 4, 3, 5, 4, 4, 5, 6, 5, 7, 6}};
    ColorCurrent = ColorDay;
    // The vertices must exist by now, as `paint` writes into them.
    paint();

    Object& plane = object().addChild("Gradient Plane");
    plane.layer = gradientLayer;
    plane.setLocalScale({10, 1, 1});
    meshRenderer = plane.add<gfx::MeshRenderer>(mesh, material);
    meshRenderer->castsShadows = meshRenderer->receivesShadows = false;
}

void Camera_GradientBackground::update()
{
    if (!meshRenderer)
        return;

    const gfx::Camera* camera = gfx::Camera::main();
    // A sky that was switched off comes back once the main camera no longer clears to a solid
    // colour.
    if (!meshRenderer->isEnabled() && camera && camera->clear != gfx::Camera::Clear::SolidColor) {
        gradientCam->setEnabled(true);
        meshRenderer->setEnabled(true);
        Debug_Log::Out(3, "Camera_GradientBackground.Update: Background sky turned on");
    }
    if (!meshRenderer->isEnabled() || !Soccer::dayNightCycle)
        return;

    progress = Soccer::dayNightCycle->currentDayPercent;
    // At 0.25 this is halfway from night to day, and at 0.75 halfway back. Both branches give the
    // day's colours at 0.5, and 0 and 1 both give the night's, so neither noon nor midnight shows
    // a jump.
    const SkyColors now = progress < 0.5f ? blend(ColorNight, ColorDay, 2 * progress)
                                          : blend(ColorDay, ColorNight, 2 * (progress - 0.5f));
    // Colours newly written by the scheme also differ here, so they show without a call to
    // `paint`.
    if (now != ColorCurrent) {
        ColorCurrent = now;
        paint();
    }
}

void Camera_GradientBackground::paint()
{
    const std::array edges{ColorCurrent.Top, ColorCurrent.Mid, ColorCurrent.Horizon, ColorCurrent.Bottom};
    for (std::size_t edge = 0; edge < edges.size(); ++edge)
        mesh->vertices[2 * edge].color = mesh->vertices[2 * edge + 1].color = gfx::Pixel::of(edges[edge]);
    mesh->markVerticesChanged();
}
