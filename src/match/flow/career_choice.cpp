// The steps by which the user chooses the side of a new career. The screens' buttons leave the choices.

#include "career/tournament/tournament.h"
#include "match/flow/fades.h"
#include "match/flow/steps.h"
#include "screens/career/team_choice.h"
#include "screens/notices.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "squad/tactic.h"

using Football::Game_State;
using namespace GUI_Manager;

namespace Soccer {
namespace {

/// True once, when the continue button has been pressed with the choice made.
bool isConfirmed(bool isChosen)
{
    // While nothing is chosen, the `&&` stops before the exchange, so a press made too early is
    // not used up here and still counts once a choice exists.
    return isChosen && std::exchange(Game_GlobalVar::gameContinue, false);
}

bool startsAtFinals()
{
    return ChosenStartFinals_ZN == 1;
}

void goOnTo(Game_State step, void (*openScreen)())
{
    post(step);
    openScreen();
}

void startCareer()
{
    // Both ways into a career end here. The formation is saved before START is posted.
    message_PleaseWait("S_GUI_Init");
    Tactic::Save();
    post(Game_State::START);
    fadeScreenIn();
}

}

void ChooseCountry()
{
    if (isConfirmed(ChosenCountry != s_Country::NONE))
        goOnTo(Game_State::CHOOSE_LEAGUE, screen_ChooseTeam);
}

void ChooseLeague()
{
    if (isConfirmed(ChosenLeague != 0))
        goOnTo(Game_State::CHOOSE_TEAM, screen_ChooseTeam);
}

void ChooseTeam()
{
    if (isConfirmed(ChosenTeam != 0))
        startCareer();
}

void ChooseQuickStart_ZN()
{
    // 0 starts at once and 1 goes on to the continent. With another value the state simply waits,
    // and no continue press is needed.
    if (ChooseQuickStart == 0) {
        Tournament::QuickStart(true);
        startCareer();
    } else if (ChooseQuickStart == 1) {
        goOnTo(Game_State::CHOOSE_CONTINENT_ZN, screen_ChooseTeam_Zenith);
    }
}

void ChooseContinent_ZN()
{
    // A start at the finals needs no continent, so there the continue press alone is enough.
    if (isConfirmed(startsAtFinals() || ChosenContinent_ZN != s_Country::NONE))
        goOnTo(Game_State::CHOOSE_TEAM_ZN, screen_ChooseTeam_Zenith);
}

void ChooseTeam_ZN()
{
    if (!isConfirmed(!ChosenTeam_ZN.empty()))
        return;

    using enum Football::TournamentState;
    // The tournament's stage follows from the earlier choice: the cup groups for a start at the
    // finals, the qualifying groups otherwise.
    Tournament::changeState(startsAtFinals() ? CUP_GROUP : QUALIFY_GROUP);
    startCareer();
}

}
