#pragma once

#include "driver/script.h"

namespace driver {

/// Whether the condition that `line` spells holds now: "state X", "screen X", "text T", "shown NAME", "week N",
/// "not ..." and the others that README.md lists.
bool holds(const Line& condition);

/// Whether the condition reads one value and compares it with its one word, as "state X" and "host X" do.
bool isReading(const Line& condition);

/// What is so instead, for the report of a condition that does not hold.
std::string actual(const Line& condition);

}
