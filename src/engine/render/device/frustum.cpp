/*
 * Takes the six clip planes out of a matrix and tests boxes against them in the space that the
 * matrix starts from.
 */
#include "engine/render/device/frustum.h"

namespace gfx {

Frustum::Frustum(const Mat4& toClip)
{
    const Mat4 rows = transpose(toClip);
    for (int axis = 0; axis < 3; ++axis) {
        planes_[2 * axis] = rows[3] + rows[axis];
        planes_[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::sees(const Box& box) const
{
    if (box.isEmpty())
        return false;
    return std::ranges::all_of(planes_, [&](const Vec4& plane) {
        // Only the corner farthest along the plane's normal is tested; if it lies outside, the
        // whole box does.
        const float innermost = plane.x * (plane.x > 0 ? box.high.x : box.low.x) +
                                plane.y * (plane.y > 0 ? box.high.y : box.low.y) +
                                plane.z * (plane.z > 0 ? box.high.z : box.low.z);
        return innermost + plane.w >= 0;
    });
}

}
