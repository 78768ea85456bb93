/*
 * Marks the stored practice type among the buttons, and restarts practice once a choice is
 * applied. `Soccer::saveData.practiceType` links the two.
 */
#include "screens/hub/practice.h"

#include "match/flow/steps.h"
#include "menus/widgets/button.h"
#include "menus/widgets/move.h"
#include "screens/switching.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "shell/save/save_data.h"

namespace GUI_Manager {
namespace {

// Types and buttons are matched by position, so both must keep the same order: stored
// `PRACTICE_PENALTIES` is index 2 and lights the third button.
void highlightStoredType(const ButtonGroup& buttons, std::initializer_list<Football::Match_Type> types)
{
    clearButtons(buttons);
    std::size_t index = 0;
    for (const Football::Match_Type type : types) {
        if (type == Soccer::saveData.practiceType)
            buttons.at(index)->state = g_ButtonState::HIGHLIGHTED;
        ++index;
    }
}

}

void highlightPracticeType()
{
    using enum Football::Match_Type;
    highlightStoredType(gui_Practice_Type_Buttons,
                        {PRACTICE_UNOPPOSED, PRACTICE_OPPOSED, PRACTICE_PENALTIES, PRACTICE_TACKLING});
    // A type found in one group leaves the other with no highlight, as both are cleared first.
    highlightStoredType(gui_Practice_Debug_Buttons, {DEBUG_SAVES, DEBUG_OPPOSITION});
}

void Apply_Practice()
{
    gui_Screen_Practice_Type_Move->Move(false);
    if (Game_GlobalVar::debug)
        gui_Screen_Practice_Debug_Move->Move(false);
    Soccer::RestartPractice();
}

}
