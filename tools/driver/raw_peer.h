#pragma once

#include "engine/net/wire.h"

#include <enet/enet.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

/// The link's side of the wire written out by hand, for trials that play a stranger: a client that keeps silent or
/// lies, one that replays what another sent, or a host of its own. It keeps to loopback.
namespace driver {

/// The key of this version's request to connect, and the ids of the host's challenge and the guest's answer.
inline constexpr enet_uint32 linkKey = 0x5a56'0002;
inline constexpr int challengeId = 6, answerId = 7;

/// The body of a challenge or of its answer.
net::Bytes challengeMessage(int id, std::uint64_t value);
/// The value of a challenge, or nothing when the message is none.
std::optional<std::uint64_t> challengeOf(const net::Bytes& message);

class RawPeer {
public:
    struct Event {
        ENetEventType type;
        ENetPeer* peer;
        net::Bytes message; ///< What was received.
    };

    /// A client, or a host on that loopback port for that many peers.
    explicit RawPeer(int port = 0, std::size_t peers = 16);

    /// Connects to a port of loopback with that key; empty when that cannot begin.
    ENetPeer* connect(int port, enet_uint32 key = linkKey);
    void send(ENetPeer* peer, const net::Bytes& message);
    /// What has come since the last call.
    std::vector<Event> service();
    void disconnect(ENetPeer* peer);

private:
    std::unique_ptr<ENetHost, void (*)(ENetHost*)> host_;
};

}
