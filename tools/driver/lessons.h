#pragma once

#include <string_view>
#include <vector>

struct Save_Settings;

namespace driver {

/// Whether the settings on disk say that the lesson is done. It is named as its setting, without "tutorial_".
/// Throws `Failure` for any other name.
bool isLessonSaved(std::string_view lesson);

/// The lessons that these settings say are done, named as above.
std::vector<std::string_view> learntLessons(const Save_Settings& settings);

/// Swipes or taps as the hand of the lesson on show does. Throws `Failure` when no hand shows.
void copyHand();

/// Gives the game the settings of a player who has done every lesson.
void skipLessons();

}
