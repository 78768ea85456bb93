#pragma once

#include "squad/fwd.h"

/// Raises the base attributes by shares of `amount`, according to what the member did well in the match.
void improvePlayer(Member& member, float amount);
/// Lowers them by shares of `amount` (negative), according to what he did badly.
void worsenPlayer(Member& member, float amount);
/// Lets a member who has been rated grow towards his potential, or decline.
void developFromMatch(Member& member, float opponentQuality);
