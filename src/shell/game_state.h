#pragma once

#include "shell/enums.h"
#include "shell/football.h"

#include <functional>

namespace Soccer {

/// The state of the game. Read it freely; change it only by posting.
inline Football::Game_State State = Football::Game_State::BEGIN;

/// A match is in its live state, paused or not. A practice is no match.
inline bool isInMatch()
{
    return State == Football::Game_State::IN_PROGRESS;
}

/// The side of a new league career is being chosen.
inline bool isChoosingClub()
{
    return State >= Football::Game_State::CHOOSE_COUNTRY && State <= Football::Game_State::CHOOSE_TEAM;
}

/// The side of a new tournament career is being chosen.
inline bool isChoosingNation()
{
    return State >= Football::Game_State::CHOOSE_QUICK_START_ZN && State <= Football::Game_State::CHOOSE_TEAM_ZN;
}

}

/// The one channel through which the game's state changes.
namespace Game_NotificationsManager {

using ListenerDelegate = std::function<void(Football::Game_State state, int Param)>;

void AddListener(ListenerDelegate Listener);
void ClearListeners();
/// Calls the listeners in the order they were added, also those added meanwhile.
void PostNotification(Football::Game_State state, int Param = 0);

}

namespace Soccer {

/// Short for posting on the channel: `State` has the new value when this returns, and its handler runs next frame.
inline void post(Football::Game_State state)
{
    Game_NotificationsManager::PostNotification(state);
}

}

namespace Game {

/// The listener that logs and stores each posted state. `Game::Controller` adds it; a test without a scene does so
/// itself.
void OnNotification(Football::Game_State state, int Param);

}

namespace Game_GlobalFunc {

/// Records which screen is open, and which was before.
void GameState(g_GameState newState);

}
