#pragma once

#include "engine/core/maths.h"
#include "engine/core/random.h"

namespace rng {

/// A uniformly drawn point inside a sphere round the origin.
inline Vec3 insideSphere(Stream& stream, float radius)
{
    Vec3 point;
    do
        point = {stream.real(-1, 1), stream.real(-1, 1), stream.real(-1, 1)};
    while (dot(point, point) > 1);
    return point * radius;
}

}
