#pragma once

#include "engine/core/objects/routine.h"

class Component;

/// Keeps the routines that components have started, and resumes them for the frame loop.
namespace routines {

RoutineId start(Component& owner, Routine routine);
void stop(RoutineId id);
void stopAllOf(const Component& owner);

/// Resumes every routine whose wait of that kind is over.
void resume(Wait::Until moment);

}
