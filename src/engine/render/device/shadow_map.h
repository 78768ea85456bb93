#pragma once

#include "engine/render/device/target.h"

namespace gfx {

struct View;

/// The light's view of the ground that a camera sees. The ground is taken to lie near y = 0.
struct ShadowMap {
    Mat4 worldToClip;

    static ShadowMap fit(const View& view, Quat lightRotation);
    /// The depths, as sharp as the quality level asks.
    static Target& target();
};

}
