/*
 * Keeps the tally of a shoot-out and shows it as two rows of five marks. Each kick joins its
 * side's list and then lights one mark. The lists are not emptied here, so they go on counting
 * after the marks have been put out.
 */
#include "screens/hud/penalty_marks.h"

#include "engine/ui/graphics/image.h"
#include "shell/debug_log.h"

namespace GUI_Manager {
namespace {

bool hasFullRows(const std::vector<bool>& kicks)
{
    // Zero is also a multiple of five, so an empty list has to be ruled out separately.
    return !kicks.empty() && kicks.size() % std::tuple_size_v<PenaltyMarks> == 0;
}

void lightFirstFreeMark(const PenaltyMarks& yes, const PenaltyMarks& no, bool scored)
{
    for (std::size_t i = 0; i < yes.size(); ++i) {
        if (yes[i] && !yes[i]->isEnabled() && !no[i]->isEnabled()) {
            (scored ? yes : no)[i]->setEnabled(true);
            return;
        }
    }
}

}

void update_PenaltyCounter(bool PlayerTeam, bool scored, std::string_view reason)
{
    if (!reason.empty())
        Debug_Log::Out(3, "GUI_Manager.update_PenaltyCounter: reason = {}", reason);
    // This runs before the new kick is stored, so a finished row stays visible until the next
    // kick. At 5 and 5 the marks go out, at 6 and 5 they stay, and at 10 and 10 they go out again.
    if (hasFullRows(PenaltiesPlayer) && hasFullRows(PenaltiesOpponent))
        clear_PenaltyCounterAll();

    if (PlayerTeam) {
        PenaltiesPlayer.push_back(scored);
        lightFirstFreeMark(Penalty_Away_Yes_Counter, Penalty_Away_No_Counter, scored);
    } else {
        PenaltiesOpponent.push_back(scored);
        lightFirstFreeMark(Penalty_Home_Yes_Counter, Penalty_Home_No_Counter, scored);
    }
}

void clear_PenaltyCounter(const PenaltyMarks& counter)
{
    for (const Ref<ui::Image>& mark : counter) {
        if (mark)
            mark->setEnabled(false);
    }
}

void clear_PenaltyCounterAll()
{
    for (const PenaltyMarks& marks :
         {Penalty_Home_Yes_Counter, Penalty_Home_No_Counter, Penalty_Away_Yes_Counter, Penalty_Away_No_Counter})
        clear_PenaltyCounter(marks);
}

}
