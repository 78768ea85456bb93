#pragma once

#include "engine/net/replica.h"
#include "shell/football.h"
#include "squad/fwd.h"

#include <string>

/// What the guest learns of the host's match, apart from how footballers and ball move.
struct SharedMatch {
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

    /// In the order in which they travel.
    auto fields()
    {
        return std::tie(Game_State, Name_Server, Name_Client, IsReady_Server, IsReady_Client, Score_Server,
                        Score_Client, paused, index_player_possession_client, index_player_possession_clientOpposition,
                        index_player_controlled_client, match_time, interpolate_players, show_MPObject);
    }

    /// Throws `net::BadMessage` for values that no match could have.
    void check() const;
};

/// The one match object of a network game, on both devices. Only the host writes it.
class MP_Match : public net::Synced<SharedMatch> {
public:
    /// The longest team name that either side accepts, in bytes.
    static constexpr std::size_t longestName = 256;

    /// On the host, the guest's tactic. It is not sent back.
    TacticPtr Tactic_Client;

    /// Registers itself as `Soccer::match_MP`, and on the host takes over the state, the score and the clock.
    void update() override;
    /// On the guest: the names come from the other device, and are held to the rules of a name typed on this one.
    void OnDeserialize(net::Reader& reader, bool initialState) override;
};

/// A team name from the other device as one typed here would stand: only what may be typed and some font draws, cut
/// to the length of a club's name. Empty when nothing of it could be typed.
std::string shownName(std::string_view name);

namespace MP_Manager {

/// On the guest: takes over who has the ball and whom the guest controls.
void MP_ControlledPlayer();

}
