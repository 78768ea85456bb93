#pragma once

#include <string_view>

namespace driver {

/// Whether the settings on disk say that the lesson is done. It is named as its setting, without "tutorial_".
/// Throws `Failure` for any other name.
bool isLessonSaved(std::string_view lesson);

/// Swipes or taps as the hand of the lesson on show does. Throws `Failure` when no hand shows.
void copyHand();

/// Gives the game the settings of a player who has done every lesson.
void skipLessons();

}
