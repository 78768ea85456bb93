/*
 * Ends a stage of the tournament career in two steps. An init handler settles the stage through
 * `progression`, saves the outcome and posts a waiting state. The matching second handler returns
 * early until the continue button is pressed, then reads the outcome from
 * `saveData.TournamentState` to choose between the hub and a restart. When settling fails, no
 * waiting state is posted and the career is given up as lost.
 */
#include "career/tournament/stages.h"

#include "career/calendar/fixtures.h"
#include "career/tournament/progression.h"
#include "career/tournament/tournament.h"
#include "menus/widgets/fade.h"
#include "menus/widgets/move.h"
#include "presentation/camera/camera_modes.h"
#include "screens/bars.h"
#include "screens/career/stage_screens.h"
#include "screens/dialogs.h"
#include "screens/gui_manager.h"
#include "services/analytics_events.h"
#include "shell/debug_log.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "shell/helpers/easing.h"
#include "shell/save/batch.h"
#include "shell/save/save_data.h"
#include "shell/save/save_settings.h"
#include "shell/startup/bootstrap.h"
#include "shell/startup/career_loss.h"
#include "squad/member.h"
#include "squad/team.h"

#include <utility>

using Football::Game_State;
using Football::TournamentState;

namespace Soccer {
namespace {

// On false none of the saves below is reached, and the callers give up the career instead of
// announcing a stage.
bool settleAndSave(bool (*settle)())
{
    const save::Batch batch;
    // Has to be read before `settle` runs, which moves the stage on; afterwards a new title looks
    // the same as an old one.
    const bool wasWon = saveData.TournamentState == TournamentState::CUP_WON;
    if (!settle())
        return false;

    // The title is counted with the final's result, in one step: news of it that is shown again, as after a kill
    // before the career's files were removed, must not count it again.
    if (!wasWon && saveData.TournamentState == TournamentState::CUP_WON) {
        ++saveSettings.setting_TournamentsWon;
        saveSettings.Save();
    }
    Fixtures::Save();
    Tournament::Save();
    saveData.Save();
    return true;
}

// Needs the new stage to be set already, because `isOver` picks which of the two continue buttons
// moves in.
void announceStage(Game_State waitingState)
{
    post(waitingState);
    GUI_Manager::Screen_Tournament_Message();
    (Tournament::isOver() ? GUI_Manager::Button_Continue_Restart_Move : GUI_Manager::Button_Continue_Move)
        ->Move(true, 1, 0.5f);
}

// Reading the flag also clears it, so one press ends one wait and does not carry over into the
// next stage's message.
bool takeContinue()
{
    return std::exchange(Game_GlobalVar::gameContinue, false);
}

void returnToHub(std::string_view handler)
{
    Debug_Log::Out(3, "{}: Continue Game", handler);
    GUI_OnSlider::SetCamera(fmt::format("{}: turn on stadium", handler), true);
    GUI_Manager::barsSetActive(true);
    post(Game_State::PRACTICE_INIT);
    GUI_Manager::gui_Screen_Fade->FadeIn(0.1f, 0, true, Game_GlobalFunc::Lerp_Type::EASE_IN);
}

}

void EndQualifyingInitZN()
{
    if (settleAndSave(progression::settleQualifying))
        announceStage(Game_State::END_QUALIFYING_ZN);
    else
        loseCareer("Soccer.EndQualifyingInitZN: tournament load error! - RESTARTING");
}

void EndQualifyingZN()
{
    if (!takeContinue())
        return;

    NexoAnalytics::OnEndQualifyingZN();
    if (saveData.TournamentState == TournamentState::QUALIFY_FAIL) {
        Restart("Soccer.EndQualifyingZN: Failed To Qualify from tournament - RESTARTING", false);
        return;
    }

    // `CUP_GROUP` here means that the team has just qualified, so it enters the finals with its
    // fitness reset. On the way to another qualifying stage the fitness is left alone.
    if (saveData.TournamentState == TournamentState::CUP_GROUP) {
        Member::resetFitness(*teamPlayer);
        teamPlayer->Save();
    }
    returnToHub("Soccer.EndQualifyingZN");
}

void EndFinalsInitZN()
{
    if (settleAndSave(progression::settleFinals))
        announceStage(Game_State::END_FINALS_ZN);
    else
        loseCareer("Soccer.EndFinalsInitZN: tournament load error! - RESTARTING");
}

void EndFinalsZN()
{
    if (!takeContinue())
        return;

    NexoAnalytics::OnEndFinalsZN();
    // Must come before the `isOver` test, which is true for champions as well and would restart
    // with the message for a knock-out.
    if (saveData.TournamentState == TournamentState::CUP_WON) {
        NexoAnalytics::OnTournamentsWon();
        Restart("Soccer.EndFinalsZN: Won tournament! - RESTARTING", false);
    } else if (Tournament::isOver()) {
        // A career that was closed on the news of its failure to qualify also ends here.
        Restart("Soccer.EndFinalsZN: Knocked out of finals in tournament - RESTARTING", false);
    } else {
        returnToHub("Soccer.EndFinalsZN");
    }
}

}
