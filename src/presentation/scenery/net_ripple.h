#pragma once

#include "engine/core/objects/component.h"
#include "engine/render/mesh.h"

/// Makes the netting beside it billow where the ball strikes its back, which lies towards +z. Only the picture moves.
class NetRipple : public Component {
public:
    void start() override;
    void lateUpdate() override;

private:
    void bend(gfx::Mesh& mesh);

    std::vector<gfx::Vertex> atRest_;
    gfx::Box bounds_;
    Vec3 impact_;
    std::optional<double> struckAt_;
    bool wasTouching_ = false;
};
