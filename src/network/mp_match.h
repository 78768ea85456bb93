#pragma once

#include "engine/core/component.h"
#include "shell/football.h"
#include "squad/fwd.h"

#include <string>

/// What the guest learns of the host's match, apart from how footballers and ball move.
/// The host simply assigns a variable: whatever differs from what was last sent goes out with the next update.
class MP_Match : public Component {
public:
    Football::Game_State Game_State = Football::Game_State::NONE;
    std::string Name_Server;
    std::string Name_Client; ///< Empty until the guest's team has arrived.
    bool IsReady_Server = false;
    bool IsReady_Client = false;
    int Score_Server = 0;
    int Score_Client = 0;
    bool paused = false;
    int index_player_possession_client = 0;           ///< The slot of the guest's carrier, or -1.
    int index_player_possession_clientOpposition = 0; ///< The slot of the host's carrier, or -1.
    int index_player_controlled_client = 0;           ///< The slot of the footballer that the guest controls.
    int match_time = 0;
    bool interpolate_players = true; ///< The guest's footballers follow their proxies.
    bool show_MPObject = false;      ///< The proxies are drawn, for debugging.

    /// On the host, the guest's tactic. It is not sent back.
    TacticPtr Tactic_Client;
};
