#pragma once

#include "engine/core/maths.h"
#include "squad/fwd.h"

namespace Soccer {

/// Finds each side's deepest outfield footballer and stores him as its offside line.
void getLastManPosition();

/// `pos` held back to the line of the side that `team` plays against.
Vec3 keepOnside(Vec3 pos, const Team& team);

}
