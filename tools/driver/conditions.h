#pragma once

#include "driver/script.h"

namespace driver {

/// Whether the condition that `line` spells holds now: "state X", "screen X", "text T", "shown NAME", "week N",
/// "not ..." and the others that README.md lists.
bool holds(const Line& condition);

/// What is so instead, for the report of a condition that does not hold.
std::string actual(const Line& condition);

}
