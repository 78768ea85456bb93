#pragma once

#include <string_view>

namespace save {

/// The start cannot go on with the career in the archive. When the backup can be played, holds a career of this game
/// and is no archive refused in this run, logs the reason and the trouble, puts the backup in the archive's place, or,
/// where the system does not let it, leaves the next start to play it from where it is, and returns true. Otherwise it
/// changes no file and returns false, having told the player that the career has begun anew, or why its files are
/// left as they are.
bool turnToCareerBackup(std::string_view operation, std::string_view trouble, std::string_view reason = {});

}
