#include "shell/game_state.h"

#include "presentation/replay/replay.h"
#include "shell/debug_log.h"
#include "shell/globals/global_vars.h"

namespace Game_NotificationsManager {
namespace {

std::vector<ListenerDelegate> Listeners;

}

void AddListener(ListenerDelegate Listener)
{
    Listeners.push_back(std::move(Listener));
}

void ClearListeners()
{
    Listeners.clear();
}

void PostNotification(Football::Game_State state, int Param)
{
    // A listener may change the list, so it is counted anew each time and the listener is called on a copy.
    for (std::size_t i = 0; i < Listeners.size(); ++i) {
        const ListenerDelegate listener = Listeners[i];
        listener(state, Param);
    }
}

}

void Game::OnNotification(Football::Game_State state, int /*Param*/)
{
    Debug_Log::Out(4, Debug_Log::YELLOW, "Game.OnNotification: previous game state = {}, new game state = {}",
                   Soccer::State, state);
    Soccer::State = state;

    // A restart or a lost connection can cut a replay short.
    if (state != Football::Game_State::REPLAY_INIT && state != Football::Game_State::REPLAY)
        MP_Manager::ReplayUndo();
}

void Game_GlobalFunc::GameState(g_GameState newState)
{
    using namespace Game_GlobalVar;
    currentGameState_prev = currentGameState;
    Debug_Log::Out(4, Debug_Log::GREEN, "Game_GlobalFunc.GameState: prev screen =  {}, new screen = {}",
                   currentGameState, newState);
    currentGameState = newState;
}
