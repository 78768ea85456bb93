#pragma once

#include "driver/script.h"

namespace driver {

/// Carries one line out on the running game. Throws `Failure`.
void perform(const Line& line);

}
