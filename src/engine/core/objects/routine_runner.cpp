/*
 * Runs a routine to its first wait when it is started, then resumes it whenever that wait is due.
 * Stopping only sets a flag, and `resume` erases flagged entries after its pass, so a coroutine is
 * not destroyed while it is still executing.
 */
#include "engine/core/objects/routine_runner.h"

#include "engine/core/clocks.h"
#include "engine/core/log.h"
#include "engine/core/objects/component.h"

#include <list>

void Routine::promise_type::unhandled_exception()
{
    logging::reportCurrentException("a routine");
}

const Wait* Routine::resume()
{
    handle_.resume();
    return handle_.done() ? nullptr : &handle_.promise().wait;
}

namespace routines {
namespace {

struct Running {
    RoutineId id;
    const Component* owner;
    Routine routine;
    Wait::Until until{};
    double dueTime = 0;
    std::int64_t waitingSinceFrame = 0;
    bool isOver = false; ///< Marked, not erased: a routine may stop itself.
};

std::list<Running> running;
RoutineId lastId = 0;

void step(Running& entry)
{
    const Wait* wait = entry.routine.resume();
    if (!wait) {
        entry.isOver = true;
        return;
    }
    entry.until = wait->until;
    entry.dueTime = clocks::elapsed() + wait->seconds;
    entry.waitingSinceFrame = clocks::frameCount();
}

bool isDue(const Running& entry, Wait::Until moment)
{
    // Frame times are added up in floating point, so a sum that falls a hair short of the due time
    // still counts.
    constexpr double rounding = 1e-6;
    if (entry.isOver || entry.until != moment)
        return false;
    // A wait of 0 seconds is due by the clock at once; the frame count holds it back until a later
    // frame.
    return moment == Wait::Until::EndOfFrame ||
           (entry.waitingSinceFrame != clocks::frameCount() && clocks::elapsed() + rounding >= entry.dueTime);
}

}

RoutineId start(Component& owner, Routine routine)
{
    const RoutineId id = ++lastId;
    // The routine may start others while it runs; a list keeps this reference valid when they are
    // appended.
    step(running.emplace_back(Running{id, &owner, std::move(routine)}));
    return id;
}

void stop(RoutineId id)
{
    for (Running& entry : running)
        entry.isOver |= entry.id == id;
}

void stopAllOf(const Component& owner)
{
    for (Running& entry : running)
        entry.isOver |= entry.owner == &owner;
}

void resume(Wait::Until moment)
{
    // Routines started during this pass have already run to their first wait, so their higher ids
    // keep them out of it.
    const RoutineId newest = lastId;
    for (Running& entry : running) {
        if (entry.id <= newest && isDue(entry, moment))
            step(entry);
    }
    running.remove_if([](const Running& entry) { return entry.isOver; });
}

}
