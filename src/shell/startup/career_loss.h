#pragma once

#include <string_view>

namespace Soccer {

/// A continued career whose records turn out not to be playable, in play or, given the `operation` of the start, at
/// its start. `reason` is the log's "Soccer.Operation: ... error! - RESTARTING". Turns to the career's sound backup and
/// continues that, once for each point of the career that play runs into such trouble, or else ends the career and
/// begins anew; either way the player is told.
void loseCareer(std::string_view reason, std::string_view operation = {});

}
