// Empty bodies of functions that are called before they are built. This file only shrinks.

#include "presentation/scenery/earth.h"

void Earth_script::start() {}
void Earth_script::update() {}
void Earth_script::Focus_On_Continent() {}
