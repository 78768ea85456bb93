#pragma once

#include "engine/render/renderer.h"

namespace gfx {

/// A soft disc of light round its object, tinted by `setColor`.
class Halo : public Renderer {
public:
    float radius;

    explicit Halo(float radius = 1, Color tint = colors::white);

    void submit(DrawList& list) override;
};

/// Ghosts of a bright object, strung through the centre of the picture while the object is in view.
class LensFlare : public Renderer {
public:
    explicit LensFlare(Color tint = colors::white);

    void submit(DrawList& list) override;
};

}
