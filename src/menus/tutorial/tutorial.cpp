/*
 * Finds the tutorial records, answers questions about their states and drives the lessons once a
 * frame. One table ties a record to its object's name, its overlay and its saved flag; startup,
 * the running checks and the reset walk it. Controller::start has to fill the records first, as
 * stepLessons does nothing before that. The lessons share a clock and a due mark, both cleared by
 * restartClock, and canAutoStart consults the due mark.
 */
#include "engine/core/clocks.h"
#include "engine/core/objects/stage.h"
#include "engine/text/markup.h"
#include "engine/ui/graphics/image.h"
#include "menus/tutorial/hand.h"
#include "menus/tutorial/lessons.h"
#include "screens/tutorial_panels.h"
#include "screens/visibility.h"
#include "shell/game_state.h"
#include "shell/save/save_data.h"
#include "shell/texts/strings.h"

namespace Tutorial_Manager {
namespace {

using namespace GUI_Manager;

struct Listing {
    // A reference, so that assigning through the const table fills the global record itself.
    Record& record;
    std::string_view name;
    // Points at the global reference instead of copying it, so an overlay that is found after this
    // table is built is still seen.
    const Ref<ui::Image>* overlay; ///< None for a record on the pitch.
    // Records can share a flag: tactics_formation and tactics_tactics both use tutorial_tactics,
    // so one write covers both.
    Flag flag;
};

const Listing tutorials[] = {
    {start, "Tutorial_Hand_Start", nullptr, &Save_Settings::tutorial_start},
    {swipe_kick, "Tutorial_Hand_SwipeKick", nullptr, &Save_Settings::tutorial_swipe_kick},
    {swipe_tackle, "Tutorial_Hand_SwipeTackle", nullptr, &Save_Settings::tutorial_swipe_tackle},
    {tap_sprint, "Tutorial_Hand_Tap", nullptr, &Save_Settings::tutorial_tap_sprint},
    {help, "Tutorial_Hand_Help", &gui_Screen_Tutorial_Help, &Save_Settings::tutorial_help},
    {practice, "Tutorial_Hand_Practice", &gui_Screen_Tutorial_Buttons, &Save_Settings::tutorial_practice},
    {match, "Tutorial_Hand_Match", &gui_Screen_Tutorial_Buttons, &Save_Settings::tutorial_match},
    {settings, "Tutorial_Hand_Settings", &gui_Screen_Tutorial_Buttons, &Save_Settings::tutorial_settings},
    {tactics_formation, "Tutorial_Hand_Formation", &gui_Screen_Tutorial_Tactics, &Save_Settings::tutorial_tactics},
    {tactics_tactics, "Tutorial_Hand_Tactics", &gui_Screen_Tutorial_Tactics, &Save_Settings::tutorial_tactics},
    {squad, "Tutorial_Squad", &gui_Screen_Tutorial_Squad, &Save_Settings::tutorial_squad},
    {squad_swap, "Tutorial_Hand_SquadSwap", &gui_Screen_Tutorial_Squad, &Save_Settings::tutorial_squad},
    {fitness, "Tutorial_Hand_Fitness", &gui_Screen_Tutorial_Squad, &Save_Settings::tutorial_fitness},
    {transfers, "Tutorial_Transfers", &gui_Screen_Tutorial_Screens, &Save_Settings::tutorial_transfers},
    {transfers_stars, "Tutorial_Transfers_Stars", &gui_Screen_Tutorial_Screens, &Save_Settings::tutorial_transfers},
    {transfers_sort, "Tutorial_Transfers_Sort", &gui_Screen_Tutorial_Screens, &Save_Settings::tutorial_transfers},
    {controls, "Tutorial_Controls", &gui_Screen_Tutorial_Screens, &Save_Settings::tutorial_controls},
    {no_Flick, "Tutorial_Hand_NoFlick", nullptr, &Save_Settings::tutorial_no_flick},
};

}

void Controller::start()
{
    for (const Listing& entry : tutorials) {
        // The overlay's reference is followed here, so it must already be filled when this runs.
        const Ref<Object> carrier =
            entry.overlay ? (*entry.overlay)->object().child(entry.name) : stage::find(entry.name);
        entry.record = stage::componentOf<Tutorial_Hand_Script>(carrier);
        hide(carrier);
    }
    hide(gui_Screen_Tutorial_Tactics_Shirt, gui_Screen_Tutorial_Tactics_Circle, gui_Screen_Tutorial_Squad_SwapButton,
         gui_Screen_Tutorial_Squad_FitnessButton);
}

std::string wording(std::string_view key)
{
    std::string text;
    for (const MarkedText& piece : readMarkup(Strings::getString(key)))
        text += piece.emphasis.isBold ? fmt::format("<b><color=yellow>{}</color></b>", piece.text) : piece.text;
    return text;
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

void startRecord(const Record& record)
{
    // Unlike setState, this needs a filled record.
    record->object().setActive(true);
    record->state = g_TutorialState::START;
}

bool isTutorialRunning(const Record& record)
{
    const g_TutorialState state = stateOf(record);
    // A paused lesson counts as running, which keeps canAutoStart from starting another one over
    // it.
    return state != g_TutorialState::READY && state != g_TutorialState::END;
}

bool isAnyTutorialRunning()
{
    return std::ranges::any_of(tutorials, [](const Listing& entry) { return isTutorialRunning(entry.record); });
}

bool isAnyTutorialShowing()
{
    return std::ranges::any_of(tutorials, [](const Listing& entry) {
        return isTutorialRunning(entry.record) && stateOf(entry.record) != g_TutorialState::PAUSED;
    });
}

bool canAutoStart(int weekNumber)
{
    // With weekNumber 3 in week 2 a due lesson still waits, unless tutorial_speed is set, which
    // bypasses both the week and the due mark. Neither gets past a lesson that is running.
    return ((tutorial_start && Soccer::saveData.weekNum >= weekNumber) || tutorial_speed) && !isAnyTutorialRunning();
}

void saveFlag(Flag flag)
{
    Soccer::saveSettings.*flag = true;
    Soccer::saveSettings.Save();
}

void restartClock()
{
    tutorial_timer = 0;
    tutorial_start = false;
}

void stepLessons()
{
    // This record stands for the whole set; it is empty until Controller::start has run.
    if (!start)
        return;
    stepPitchLessons();
    stepMenuLessons();
    tutorialAuto_NoFlick();
    // Advanced last, so the lessons see the time before this frame. After a lesson restarts the
    // clock, the frame ends at one frame's time instead of 0.
    tutorial_timer += clocks::frameTime();
}

void reset()
{
    restartClock();
    tutorial_speed = true;
    Soccer::saveSettings.reset_tutorial = false;
    for (const Listing& entry : tutorials) {
        setState(entry.record, g_TutorialState::READY);
        // Shared flags are cleared more than once, which does no harm.
        Soccer::saveSettings.*entry.flag = false;
    }
    // Written once after the loop, and before practice is asked to start again.
    Soccer::saveSettings.Save();
    Soccer::post(Football::Game_State::PRACTICE_INIT);
}

}
