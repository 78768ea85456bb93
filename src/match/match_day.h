#pragma once

#include "career/fixture.h"

namespace Soccer {

inline constexpr int substitutionsAllowed = 3;

/// The fixture being played, a copy of the calendar's.
inline Fixture nextFixture;
/// False in a week in which the user's team has a bye.
inline bool FixtureToday = true;
/// The match of the current fixture has been built.
inline bool kickOffInit = false;
inline int SubsRemaining = substitutionsAllowed;
/// The results screen has begun to fade out for the advert.
inline bool hideScreenOnAd = false;

}
