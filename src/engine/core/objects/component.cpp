/*
 * Keeps a component's enabled flag and passes its changes to the stage and its routines to the
 * runner.
 */
#include "engine/core/objects/component.h"

#include "engine/core/objects/object.h"
#include "engine/core/objects/routine_runner.h"
#include "engine/core/objects/stage_state.h"

void Component::setEnabled(bool enabled)
{
    if (isEnabled_ == enabled)
        return;
    isEnabled_ = enabled;
    // Before the component is attached there is no object, so the flag is merely stored.
    if (object_)
        Stage::instance().refreshLife(*this);
}

bool Component::isShown() const
{
    return isEnabled_ && object_->isActive();
}

RoutineId Component::run(Routine routine)
{
    // An id of 0 means that the routine did not begin.
    return object_->isActive() ? routines::start(*this, std::move(routine)) : 0;
}

void Component::stop(RoutineId routine)
{
    routines::stop(routine);
}

void Component::stopRoutines()
{
    routines::stopAllOf(*this);
}
