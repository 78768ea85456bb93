#pragma once

#include "engine/render/mesh.h"

#include <array>

namespace gfx {

/// The part of a space that a matrix brings into the picture. Its tests err on the side of "seen".
class Frustum {
public:
    explicit Frustum(const Mat4& toClip);

    bool sees(const Box& box) const;

private:
    std::array<Vec4, 6> planes_; ///< Positive on the inside.
};

}
