// The practice hub, where the user's team trains between matches.

#include "ai/player.h"
#include "career/leagues/league.h"
#include "engine/core/clocks.h"
#include "match/ball/ball.h"
#include "match/flow/sides.h"
#include "match/flow/steps.h"
#include "match/gestures/user_actions.h"
#include "match/line_up.h"
#include "match/match.h"
#include "menus/tutorial/tutorial.h"
#include "presentation/settings/sliders.h"
#include "screens/bars.h"
#include "screens/gui_manager.h"
#include "screens/hud/banners.h"
#include "screens/switching.h"
#include "services/rate_app.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "shell/helpers/scene_objects.h"
#include "shell/save/save_settings.h"
#include "squad/team.h"

using Football::Match_Type;

namespace Soccer {
namespace {

/// The practice side's quality as a share of the user's.
constexpr float sparringShare = 0.75f;

/// The frame in which `RestartPractice` was last called.
std::int64_t askedInFrame = -1;

void weighPracticeSide()
{
    // A quality of 70 gives 52.5 and so 52. A quality of 1 gives 0: the setting keeps that 0,
    // while the side itself is raised to 1.
    const int quality = maths::truncateToInt(static_cast<float>(teamPlayer->quality) * sparringShare);
    saveSettings.setting_AI_PracticeQuality = static_cast<float>(quality);
    teamPractice->quality = std::max(quality, 1);
    GUI_OnSlider::Set_AI_PracticeQuality_Auto();
}

void setUpPenaltyAgainstUser(Match& match)
{
    // The last footballer of the practice side takes the kick from the ball's own spot, (0, -35).
    // The user's first footballer faces him from (0, -44), 9 units away.
    const Ref<Player>& taker = teamOpponent->match_Var.players.back();
    SetPlayerCoords(taker.get(), 0, -35, 180);
    SetPlayerCoords(teamPlayer->match_Var.players.front().get(), 0, -44, 0);
    SetBallCoords(0, -35);
    match.ballInPlay = false;
    match.restartTeam = teamOpponent;
    match.restartPlayer = taker;
    match.deadBall = Football::DeadBall::PENALTY;
}

}

bool isRestartBehindMenu()
{
    // Holds for a single frame: a restart asked for in frame 100 is recognised in frame 101 and no
    // longer in 102. Both `RunState` and `PracticeInit` ask, and must get the same answer.
    return askedInFrame == clocks::frameCount() - 1 && GUI_Manager::guiScreen_pausePlayers;
}

void PracticeInit()
{
    if (!isRestartBehindMenu()) {
        GUI_Manager::cameraOverride(false);
        GUI_Manager::screens_Off();
        GUI_Manager::barsSetActive(true);
        if (isAfterGoal())
            GUI_Manager::message_Match_PracticeGoal();
        else
            GUI_Manager::message_Match_Practice();
    }
    KickOff = Football::KickOff_State::NONE;

    // The new match has to exist before the formations and the line-up, which read its home side
    // and the side kicking off from `matchCurrent`.
    matchCurrent = std::make_shared<Match>();
    matchCurrent->PracticeInit();
    weighPracticeSide();
    Sprints_Player.clear();
    TakeUpFormations();
    LineUpForKickOff("Soccer.PracticeInit");
    Game_GlobalFunc::ShowWarningNeedMouse();
}

void RestartPractice()
{
    // The frame is noted with the request, so that the set-up can tell a restart from a practice
    // type chosen by a tap.
    askedInFrame = clocks::frameCount();
    post(Football::Game_State::PRACTICE_INIT);
}

void PracticeTypeInit()
{
    Match& match = *matchCurrent;
    // Here the user's last footballer shoots at the practice side's first; the saves type turns
    // that round. Other types keep the kick-off positions given by `PracticeInit`.
    if (match.type == Match_Type::PRACTICE_PENALTIES)
        match.PenaltyReset(teamPlayer->match_Var.players.back(), teamOpponent->match_Var.players.front(), teamPlayer);
    else if (match.type == Match_Type::DEBUG_SAVES)
        setUpPenaltyAgainstUser(match);

    teamPlayer->assignMemberToPlayers(false);
    // Without a league for the user's team, the practice side keeps the skins it has.
    if (const auto league = League::findLeague(teamPlayer->team, true))
        teamOpponent->GenerateSkinFromCountry(league->country);
    teamPlayer->initPlayersForMatch();

    // The exchange clears the request, so it is answered once and not at every new practice.
    if (std::exchange(Rate_App::showRateAppDialogBox, false))
        Rate_App::AskForRating(false);
}

void OnPracticeInProgress()
{
    if (saveSettings.reset_tutorial)
        Tutorial_Manager::reset();

    if (!Game_GlobalVar::gamePaused) {
        ActOnGesture();
        UpdateSprintTimers();
        RunSides();
    } else if (Tutorial_Manager::tutorial_testControlsWhilstPaused) {
        // A tutorial may try out gestures during a pause; the timers and both sides still stand.
        ActOnGesture();
    }

    // Outside the pause test, so the shoot-out is updated in paused frames too.
    if (matchCurrent->type == Match_Type::PRACTICE_PENALTIES) {
        matchCurrent->updatePenalties();
        matchCurrent->PenaltyShootout();
    }
}

}
