#pragma once

#include "engine/net/wire.h"

#include <functional>

/// The one reliable, ordered connection between a host and its guest. An unattended run keeps to loopback.
namespace net {

/// Waits for a guest on that port; false when the port cannot be had. The first to return the challenge that the host
/// chose for its join is the only one let in; a peer that keeps silent for a few seconds, or does not finish
/// connecting in them, is sent away. So is a guest let in that has not settled some seconds later; once such a guest
/// has gone, its place is free for the next.
bool startServer(int port);
/// Connects to a host at a numeric address; false when that cannot begin. A host that has not challenged it within a
/// few seconds, or has not settled some seconds after the answer, is left and counts as lost.
bool startClient(const std::string& address, int port);
/// Says goodbye, closes the link and forgets the handlers.
void stop();

bool isServer();
bool isClient();
/// The other side has passed the handshake and is still there.
bool isConnected();
/// The other side has gone since the link began: it left, went unheard for some seconds, or could not be reached. On a
/// host, the guest let in last.
bool isLost();
/// On a host: the guest lost was sent away because it had not finished joining in time, and was never a partner.
bool wasSentAway();
/// The game's own handshake is over, and the other side stays for as long as it is heard. Does nothing while there is
/// no connection.
void settle();

/// Does nothing while there is no connection.
void send(int id, const Writer& body);

/// Reads one message's body, then acts on it. If it throws `BadMessage`, the message is logged and dropped.
using Handler = std::function<void(Reader& body)>;

/// Replaces the handler of that id. Ids below 32 are the engine's own, but for `commandId`; the handshake takes 6
/// and 7.
void setHandler(int id, Handler handler);
/// A guest's call on one of the host's objects.
inline constexpr int commandId = 5;

/// Hands one framed message to its handler, as if it had arrived.
void receive(std::span<const std::uint8_t> message);

/// The frame's work: takes in what has arrived, and sends off what is waiting.
void deliver();
void flush();

}
