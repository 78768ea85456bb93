/*
 * Sets up the two sides and runs them, for practice, fixtures and friendlies alike. The functions
 * share `teamPlayer`, `teamOpponent` and `matchCurrent`, so a match must exist before formations
 * or positions are given out. Formations come before places, and `RunSides` follows once a frame
 * during play.
 */
#include "match/flow/sides.h"

#include "match/ball/ball.h"
#include "match/line_up.h"
#include "match/match.h"
#include "match/match_day.h"
#include "presentation/replay/replay.h"
#include "screens/color_scheme.h"
#include "shell/save/save_data.h"
#include "squad/team.h"

namespace Soccer {

void BuildMatch(TeamPtr opponent, bool isUserAtHome)
{
    teamOpponent = std::move(opponent);
    teamPlayer->Init();
    teamOpponent->Init();

    matchCurrent = std::make_shared<Match>();
    // Relies on a new match having the user's side at home. The side kicking off is read after the
    // swap, or the visitors would start.
    if (!isUserAtHome)
        std::swap(matchCurrent->homeTeam, matchCurrent->awayTeam);
    matchCurrent->kickingOff = matchCurrent->homeTeam;
    matchCurrent->Init();
    MP_Manager::ReplayClearAndInit();
}

void TakeUpFormations()
{
    using enum Football::Pitch_Half;
    const bool isUserAtHome = matchCurrent->homeTeam == teamPlayer;
    teamPlayer->initPlayers();
    teamOpponent->initPlayers();
    // The user's formation comes from the save, the opponent's from its own team, and they always
    // take opposite halves.
    teamPlayer->AssignFormation(saveData.formation, isUserAtHome ? UP : DOWN);
    teamOpponent->AssignFormation(teamOpponent->formation, isUserAtHome ? DOWN : UP);
}

void PlaceSides()
{
    ResetPlayerPositions(*teamPlayer, matchCurrent->kickingOff.get(), false);
    ResetPlayerPositions(*teamOpponent, matchCurrent->kickingOff.get(), false);
}

void LineUpForKickOff(std::string_view reason)
{
    PlaceSides();
    ShowOnPitchPlayers(true);
    GUI_Manager::setGoalColor();
    // The ball may not exist yet or may be hidden; then only the sides and colours are put in
    // order.
    if (ball && ball->isShown())
        ball->resetBall(reason, 0, 0, false);
}

void OpenMatchAccounts()
{
    saveData.weekly_Costs = saveData.weekly_FeesOut = saveData.weekly_Income = saveData.weekly_FeesIn = 0;
    saveData.weekly_MatchBonus = saveData.weekly_AdBonus = saveData.weekly_Profit = 0;
    teamPlayer->match_Var.bonus = teamPlayer->match_Var.bonus_notAdjusted = 0;
    SubsRemaining = substitutionsAllowed;
}

void RunSides()
{
    matchCurrent->InProgressTimers();
    matchCurrent->InProgressAI();
    teamPlayer->InProgress();
    teamOpponent->InProgress();
}

}
