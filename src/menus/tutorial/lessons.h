#pragma once

// What the tutorial's own files share.

#include "menus/tutorial/tutorial.h"
#include "shell/save/save_settings.h"

namespace Tutorial_Manager {

/// The setting that says a lesson is done.
using Flag = bool Save_Settings::*;

/// The text of a key, with the words that it stresses in the highlight colour.
std::string wording(std::string_view key);

/// Switches the record's object on and asks it to start.
void startRecord(const Record& record);
/// Marks a lesson as done, and saves that at once.
void saveFlag(Flag flag);
/// Puts the next automatic lesson off until the tutorial's clock has run again.
void restartClock();
/// Whether an automatic lesson that belongs to that week or a later one may begin.
bool canAutoStart(int weekNumber);

/// One frame of the lessons on the pitch: the first swipe, the kick, the sprint and the tackle.
void stepPitchLessons();
/// One frame of the lesson on swiping too quickly.
void tutorialAuto_NoFlick();
/// One frame of the lessons that are read and then continued.
void stepMenuLessons();

}
