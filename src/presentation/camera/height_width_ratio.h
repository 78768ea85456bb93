#pragma once

#include "engine/core/maths.h"
#include "engine/core/objects/component.h"

/// Whenever the screen's shape changes, scales its object's position by how much taller than the reference it is.
class Camera_HeightWidthRatio : public Component {
public:
    void start() override;
    void update() override;

private:
    Vec3 pos_init;
    float HeightWidth_ratio = 0;
    float ratio_change = 0;
};
