// The host's side of a friendly on the local network. Once it is set up, the ordinary match states play it.

#include "ai/player.h"
#include "career/calendar/fixtures.h"
#include "engine/net/link.h"
#include "match/flow/sides.h"
#include "match/flow/steps.h"
#include "match/match.h"
#include "network/mp_match.h"
#include "network/session.h"
#include "network/spawner.h"
#include "presentation/replay/replay.h"
#include "shell/audio_manager.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "shell/save/analytics.h"
#include "squad/member.h"
#include "squad/team.h"

using Football::Game_State;

namespace Soccer {
namespace {

void buildFriendly()
{
    // No fixture, so no first leg and no extra time; its list still takes the scorers.
    nextFixture = {};
    nextFixture.weekNum = -1;
    FixtureToday = true; // The host plays today, even in a week the calendar leaves free.
    teamClient->squad.clear();
    BuildMatch(teamClient, true);

    teamPlayer->initPlayers();
    teamOpponent->initPlayers();
    MP_Spawner::SpawnObjects(*teamPlayer);
    MP_Spawner::SpawnObjects(*teamOpponent);
    MP_Spawner::SpawnBall();
    teamPlayer->assignMemberToPlayers(false);
    teamOpponent->assignMemberToPlayers(false);
}

// The guest sends neither fitness nor positions: its members are fresh, and at home wherever they play.
void evenUpSides()
{
    for (const Ref<Player>& player : teamPlayer->match_Var.players)
        player->match_Var.inPositionModifier = player->getInPositionModifier();
    for (const Ref<Player>& player : teamOpponent->match_Var.players)
        player->match_Var.inPositionModifier = 1;
    Member::resetFitness(*teamOpponent);
}

}

void MP_MatchSpawn()
{
    if (!match_MP || match_MP->Name_Client.empty())
        return;

    if (!match_MP->IsReady_Server) {
        match_MP->Name_Server = teamPlayer->name;
        match_MP->IsReady_Server = true;
        buildFriendly();
    }
    post(Game_State::MP_MATCH_GET_DATA);
}

void MP_MatchGetData()
{
    if (match_MP && match_MP->IsReady_Server && match_MP->IsReady_Client)
        post(Game_State::MP_MATCH_INIT);
}

void MP_MatchInit()
{
    matchCurrent->type = Football::Match_Type::FRIENDLY;
    TakeUpFormations();
    evenUpSides();
    teamPlayer->initPlayersForMatch();
    teamOpponent->initPlayersForMatch();
    OpenMatchAccounts();
    ++analytics.matches_MP_started;
    net::settle(); // From here a guest that goes is a partner lost.
}

void LeaveFriendly()
{
    for (const Ref<Player>& player : teamOpponent->match_Var.players)
        player->match_Var.member_MatchOnly = nullptr;
    teamOpponent = teamPractice;
    teamOpponent->Init();

    KickOff = Football::KickOff_State::NONE;
    Game_GlobalVar::gamePaused_Override = false;
    MP_Manager::ReplayUndo();
    AudioManager::stopSoundLooping(AudioManager::soundFX_GUI_tickTock);
    MP_Manager::MP_Quit();
}

}
