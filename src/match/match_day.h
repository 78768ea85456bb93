#pragma once

namespace Soccer {

inline constexpr int substitutionsAllowed = 3;

/// The match of the current fixture has been built.
inline bool kickOffInit = false;
inline int SubsRemaining = substitutionsAllowed;

}
