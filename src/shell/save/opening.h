#pragma once

#include <string_view>

namespace save {

/// At start-up: restores each archive from a sound backup if it is not sound, or else clears it away, and backs up a
/// sound settings archive. A sound career archive is backed up only once the start has accepted its records. A missing
/// settings archive is simply begun anew. Also makes the keep and download folders.
void openArchives();

/// The start has accepted the career that `openArchives` found sound: now it may replace its backup.
void backUpAcceptedCareer();
/// The start cannot go on with the career in the archive. When the backup is sound, holds a career of this game and is
/// not what was refused, logs the reason and the trouble and puts the backup in the archive's place; otherwise changes
/// nothing and returns false.
bool turnToCareerBackup(std::string_view operation, std::string_view trouble, std::string_view reason = {});

}
