#pragma once

#include "engine/core/color.h"
#include "engine/core/objects/object.h"
#include "engine/render/material.h"

namespace gfx {
class Camera;
class Mesh;
class MeshRenderer;
}

/// The colours at the four edges of the sky's bands.
struct SkyColors {
    Color Top, Mid, Horizon, Bottom;

    bool operator==(const SkyColors&) const = default;
};

/// The sky: bands of colour in front of its camera, blended between day and night by the time of day.
class Camera_GradientBackground : public Component {
public:
    static constexpr SkyColors ColorDay_Default{Color::bytes(9, 185, 244), Color::bytes(0, 220, 251),
                                                Color::bytes(110, 242, 215), Color::bytes(131, 173, 164)};
    static constexpr SkyColors ColorNight_Default{Color::bytes(51, 64, 81), Color::bytes(96, 83, 81),
                                                  Color::bytes(131, 100, 81), Color::bytes(167, 115, 77)};

    /// The colour scheme writes these two.
    SkyColors ColorDay = ColorDay_Default, ColorNight = ColorNight_Default;
    SkyColors ColorCurrent;
    /// Unlit, showing vertex colours.
    gfx::MaterialRef material;
    /// The heights of the four edges, one unit in front of the camera.
    Vec4 m_elevationsTopDown{0.577f, 0.3f, -0.1f, -0.577f};
    float m_width = 1;
    int gradientLayer = 11;

    void start() override;
    void update() override;

private:
    void paint();

    Ref<gfx::Camera> gradientCam;
    Ref<gfx::MeshRenderer> meshRenderer;
    std::shared_ptr<gfx::Mesh> mesh;
    float progress = 0;
};
