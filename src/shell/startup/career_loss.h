#pragma once

#include <string_view>

namespace Soccer {

/// A continued career whose records turn out not to be playable, at its start or later in play. `reason` is the log's
/// "Soccer.Operation: ... error! - RESTARTING"; the turn is logged for `operation`, by default the reason's. Turns
/// once to the career's sound backup and continues that, or else ends the career and begins anew; either way the
/// player is told.
void loseCareer(std::string_view reason, std::string_view operation = {});

}
