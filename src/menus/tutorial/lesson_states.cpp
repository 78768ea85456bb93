/*
 * Keeps the states of the tutorial records and tells whether one of them, or any in the table, is
 * running or showing. A missing record reads as READY and ignores a new state.
 */
#include "menus/tutorial/hand.h"
#include "menus/tutorial/tutorial.h"

#include <algorithm>

namespace Tutorial_Manager {
namespace {

constexpr const Record* tutorials[] = {
    &start,   &swipe_kick, &swipe_tackle,      &tap_sprint,      &help,     &practice,
    &match,   &settings,   &tactics_formation, &tactics_tactics, &squad,    &squad_swap,
    &fitness, &transfers,  &transfers_stars,   &transfers_sort,  &controls, &no_Flick};

}

g_TutorialState stateOf(const Record& record)
{
    return record ? record->state : g_TutorialState::READY;
}

void setState(const Record& record, g_TutorialState state)
{
    if (record)
        record->state = state;
}

bool isTutorialRunning(const Record& record)
{
    const g_TutorialState state = stateOf(record);
    // PAUSED and FINISH still count as running here, so a lesson that was broken off does too;
    // isAnyTutorialShowing() leaves PAUSED out.
    return state != g_TutorialState::READY && state != g_TutorialState::END;
}

bool isAnyTutorialRunning()
{
    return std::ranges::any_of(tutorials, [](const Record* record) { return isTutorialRunning(*record); });
}

bool isAnyTutorialShowing()
{
    return std::ranges::any_of(tutorials, [](const Record* record) {
        return isTutorialRunning(*record) && stateOf(*record) != g_TutorialState::PAUSED;
    });
}

}
