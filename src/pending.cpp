// Empty bodies of functions that are called before they are built. This file only shrinks.

#include "menus/tutorial/tutorial.h"
#include "presentation/scenery/earth.h"
#include "squad/fwd.h"

void Earth_script::start() {}
void Earth_script::update() {}
void Earth_script::Focus_On_Continent() {}

namespace Tutorial_Manager {
void stepLessons() {}
void tutorialStart_NoFlick(bool) {}
void showTip() {}
void reset() {}
}
