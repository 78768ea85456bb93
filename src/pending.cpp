// Empty bodies of functions that are called before they are built. This file only shrinks.

#include "menus/tutorial/tutorial.h"

namespace Tutorial_Manager {
void stepLessons() {}
void tutorialStart_NoFlick(bool) {}
void showTip() {}
void reset() {}
}
