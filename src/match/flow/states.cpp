// The game's state machine: which handler runs in which state, and what follows it.

#include "career/calendar/season.h"
#include "career/calendar/week.h"
#include "career/tournament/stages.h"
#include "match/controller.h"
#include "match/flow/fades.h"
#include "match/flow/steps.h"
#include "match/match.h"
#include "network/session.h"
#include "presentation/replay/replay.h"
#include "shell/game_state.h"
#include "shell/save/save_data.h"
#include "shell/startup/bootstrap.h"

using Football::Game_State;
using enum Football::Game_State;

namespace Soccer {
namespace {

/// Runs a handler and goes on to `next`, unless the handler has gone elsewhere, as a restarted career does.
void runThen(void (*handler)(), Game_State next)
{
    // Read before the handler runs, because the handler may post a state of its own.
    const Game_State current = State;
    handler();
    // Without this test the usual successor would replace the state that the handler chose.
    if (State == current)
        post(next);
}

void startCareer()
{
    OnStart();
    // `runThen` cannot serve here: the successor depends on a flag in the save, which is read only
    // after `OnStart` has run.
    if (State == START)
        post(saveData.restart_SeasonInit ? START_SEASON_INIT : PRACTICE_INIT);
}

void startFirstHalf()
{
    // Fixtures and network friendlies meet here, and share every state from the kick-off on.
    KickOff = Football::KickOff_State::FIRST_HALF;
    post(KICK_OFF);
    dayNightCycleTime = g_DayNightCycle::MATCH_INIT;
}

}

void RunState()
{
    // One call runs one case, so a state posted by a handler gets its own handler at the next
    // call.
    switch (State) {
    case BEGIN: return runThen(OnBegin, BEGIN_END);
    // No successor is posted here; the state repeats until something else changes it.
    case BEGIN_END:
        OnBeginEnd();
        dayNightCycleTime = g_DayNightCycle::PRACTICE;
        return;
    case CHOOSE_COUNTRY: return ChooseCountry();
    case CHOOSE_LEAGUE: return ChooseLeague();
    case CHOOSE_TEAM: return ChooseTeam();
    case CHOOSE_QUICK_START_ZN: return ChooseQuickStart_ZN();
    case CHOOSE_CONTINENT_ZN: return ChooseContinent_ZN();
    case CHOOSE_TEAM_ZN: return ChooseTeam_ZN();
    case START: return startCareer();

    case PRACTICE_INIT:
        // `LeaveFriendly` leads back to PRACTICE_INIT, so `isServer` has to be false by then, or
        // the two states would follow each other without end.
        if (isServer)
            return post(MP_QUIT); // The friendly has been played out.
        // The dip leaves a menu kept open behind it within reach.
        blinkPitch(!isRestartBehindMenu());
        return runThen(PracticeInit, PRACTICE_TYPE_INIT);
    case PRACTICE_TYPE_INIT:
        runThen(PracticeTypeInit, PRACTICE);
        dayNightCycleTime = g_DayNightCycle::PRACTICE;
        return;
    case PRACTICE: return OnPracticeInProgress();
    case PRACTICE_OVER: return post(MATCH_INIT);

    // A week without a match skips the kick-off and play but still passes through MATCH_OVER.
    case MATCH_INIT: return MatchInit() ? startFirstHalf() : post(MATCH_OVER);
    case KICK_OFF_WAIT: return WaitKickOff();
    case KICK_OFF:
        blinkPitch();
        runThen(PrepareForKickOff, IN_PROGRESS);
        // Cleared after the handler, so the reason for the kick-off can still be read during
        // `PrepareForKickOff`, and play begins without one.
        KickOff = Football::KickOff_State::NONE;
        return;
    case IN_PROGRESS:
        OnInProgress();
        dayNightCycleTime = g_DayNightCycle::IN_PROGRESS;
        return;
    // The lambda is needed because `blinkPitch` takes a parameter, and its default value does not
    // make it fit a pointer to a function without any.
    case REPLAY_INIT: return runThen([] { blinkPitch(); }, REPLAY);
    case REPLAY: return MP_Manager::ReplayUpdate();
    case MATCH_OVER_INIT: return runThen(MatchOverInit, MATCH_OVER);
    case MATCH_OVER: return MatchOver();
    case SHOW_RATINGS: return ShowRatings();
    case SHOW_RESULTS: return ShowResults();
    case SHOW_ADS: return ShowAds();

    case END_QUALIFYING_INIT_ZN: return EndQualifyingInitZN();
    case END_QUALIFYING_ZN: return EndQualifyingZN();
    case END_FINALS_INIT_ZN: return EndFinalsInitZN();
    case END_FINALS_ZN: return EndFinalsZN();
    case END_SEASON_INIT: return runThen(EndSeasonInit, END_SEASON);
    case END_SEASON: return EndSeason();
    case START_SEASON_INIT: return runThen(StartSeasonInit, START_SEASON);
    case START_SEASON: return StartSeason();

    case MP_HOST_INIT: return runThen(MP_Manager::MP_HostInit, MP_HOST);
    case MP_HOST: return MP_Manager::MP_Host();
    case MP_JOIN_INIT: return runThen(MP_Manager::MP_JoinInit, MP_JOIN);
    case MP_JOIN: return MP_Manager::MP_Join();
    case MP_MATCH_SPAWN: return MP_MatchSpawn();
    case MP_MATCH_GET_DATA: return MP_MatchGetData();
    case MP_MATCH_INIT: MP_MatchInit(); return startFirstHalf();
    // Leaving a friendly, whether played out or broken off, ends in a newly made practice.
    case MP_QUIT: return runThen(LeaveFriendly, PRACTICE_INIT);

    // A state without a handler is left as it is, and nothing runs in it.
    default: return;
    }
}

}
