/*
 * Runs a frame as a fixed sequence of stage steps, routine wake-ups and lists of work registered
 * by phase. The work and the queued one-off actions sit in file-level lists, which `run` reads.
 * Work has to be added before the frame reaches its phase to take part in that frame.
 */
#include "engine/core/frame.h"

#include "engine/core/log.h"
#include "engine/core/objects/routine_runner.h"
#include "engine/core/objects/stage_state.h"

namespace frame {
namespace {

std::vector<std::function<void()>> workOfPhase[static_cast<int>(Phase::Count)];
std::vector<std::function<void()>> betweenFrames;

void runPhase(Phase phase)
{
    for (const auto& work : workOfPhase[static_cast<int>(phase)])
        logging::guarded("the engine's part of the frame", work);
}

}

void addWork(Phase phase, std::function<void()> work)
{
    workOfPhase[static_cast<int>(phase)].push_back(std::move(work));
}

void beforeNext(std::function<void()> action)
{
    betweenFrames.push_back(std::move(action));
}

void run(float seconds)
{
    Stage& stage = Stage::instance();
    // The list is emptied before its actions run, so one that calls `beforeNext` again queues for
    // the following frame.
    for (const auto& action : std::exchange(betweenFrames, {}))
        action();

    const int fixedSteps = clocks::advance(seconds);
    runPhase(Phase::Network);
    runPhase(Phase::Input);
    for (int step = 0; step < fixedSteps; ++step) {
        stage.runStep(Stage::Step::FixedUpdate);
        runPhase(Phase::Physics);
    }

    stage.startPending();
    stage.runStep(Stage::Step::Update);
    routines::resume(Wait::Until::NextFrame);
    // Components that updates or routines brought in start here, ahead of their first animation
    // step.
    stage.startPending();
    stage.runStep(Stage::Step::Animate);
    stage.runStep(Stage::Step::LateUpdate);

    runPhase(Phase::Sound);
    runPhase(Phase::Sending);
    runPhase(Phase::Draw);
    routines::resume(Wait::Until::EndOfFrame);
    stage.destroyDoomed();
}

void runFor(float seconds)
{
    for (int frames = maths::roundToInt(seconds / clocks::standardFrame); frames > 0; --frames)
        run();
}

}
