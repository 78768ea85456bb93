#pragma once

#include "engine/core/color.h"
#include "engine/core/objects/component.h"

namespace gfx {

/// Parallel light along its object's +z. A camera draws by the strongest shown light that shares a layer with it.
class Light : public Component {
public:
    enum class Shadows { None, Hard };

    Color color = colors::white;
    float intensity = 1;
    /// Tints the ambient light of the cameras that draw by this one.
    Color ambientTint = colors::white;
    Shadows shadows = Shadows::None;
    unsigned layers = ~0u;

    /// Null when no light is shown on those layers.
    static const Light* strongest(unsigned layers);

    void onEnable() override;
    void onDisable() override;
};

/// The light that comes from all round.
struct Ambient {
    Color color{0.98f, 0.98f, 1};
    float intensity = 0.7f;
};

inline Ambient ambient;

}
