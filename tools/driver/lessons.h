#pragma once

#include <string_view>

namespace driver {

/// Whether the settings on disk say that the lesson is done. It is named as its setting, without "tutorial_".
/// Throws `Failure` for any other name.
bool isLessonSaved(std::string_view lesson);

/// Gives the game the settings of a player who has done every lesson.
void skipLessons();

}
