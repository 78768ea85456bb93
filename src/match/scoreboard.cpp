/*
 * Writes the match's names, scores and minute into the interface's labels and sets the strength of
 * its vignette.
 */
#include "match/scoreboard.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "screens/hud/scoreboard.h"

namespace scoreboard {
namespace {

// A label that does not exist is skipped, so callers need no check.
void write(const Ref<ui::Text>& label, const std::string& text)
{
    if (label)
        label->text = text;
}

}

void showNames(const std::string& home, const std::string& away)
{
    write(GUI_Manager::Score_TeamHome_text, home);
    write(GUI_Manager::Score_TeamAway_text, away);
}

void showScore(Tally home, Tally away)
{
    write(GUI_Manager::Score_Home_text, std::to_string(home.goals));
    write(GUI_Manager::Score_Away_text, std::to_string(away.goals));
    write(GUI_Manager::Score_Aggregate_Home_text, fmt::format("({})", home.aggregate));
    write(GUI_Manager::Score_Aggregate_Away_text, fmt::format("({})", away.aggregate));
}

void showMinute(int minute)
{
    write(GUI_Manager::Time_played_text, std::to_string(minute));
}

void showUrgency(float urgency)
{
    // Starts from the resting colour, not the current one, so repeated calls do not add up. With a
    // resting alpha of 0.2, an urgency of 0.5 gives 0.6.
    const Color atRest = GUI_Manager::guiVignette_alpha_init;
    if (GUI_Manager::guiVignette)
        GUI_Manager::guiVignette->color = atRest.withAlpha(maths::lerp(atRest.a, 1.0f, urgency));
}

}
