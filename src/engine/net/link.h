#pragma once

#include "engine/net/wire.h"

#include <functional>

/// The one reliable, ordered connection between a host and its guest. An unattended run keeps to loopback.
namespace net {

/// Waits for a guest on that port; false when the port cannot be had. The first to return the challenge that the host
/// chose for its join is let in; a peer that keeps silent for some seconds, or does not finish connecting in them, is
/// sent away. So is a guest let in that has not settled some seconds after it connected, or that has not begun to send
/// its part of the friendly a few seconds after it was let in; one that answered its own challenge meanwhile waits for
/// the place, the first of them only. Once a guest that had not settled has gone, its place is free. Hosting again at
/// once on the same port after a guest was sent away, the one that waited is let in. While every place is taken, the
/// oldest request to connect that has not been followed up gives its place up.
bool startServer(int port);
/// Connects to a host at a numeric address; false when that cannot begin. A host that has not challenged this guest
/// some seconds after the request, or not settled some seconds more after it, a little longer than the host itself
/// waits, is left and counts as lost. What is lost on the way
/// is sent again at a steady pace, on either side.
bool startClient(const std::string& address, int port);
/// Says goodbye, closes the link and forgets the handlers. A host that stops to host again at once, whose guest was
/// sent away while another waited for the place, keeps that one's link for a moment for it; otherwise that one is
/// told goodbye too.
void stop(bool isHostingAgain = false);

bool isServer();
bool isClient();
/// The other side has passed the handshake and is still there.
bool isConnected();
/// The other side has gone since the link began: it left, went unheard for some seconds, or could not be reached. On a
/// host, the guest let in last.
bool isLost();
/// On a host: the guest lost was never a partner. It was sent away because it had not finished joining in time, or it
/// went before it had begun to send its part of the friendly (`hearPartner`).
bool wasSentAway();
/// On a host: the longest, in milliseconds, that the last guest to settle went without sending anything that the game
/// took, from being let in until it settled. For the figures of a trial.
std::uint32_t longestQuietWhileJoining();
/// The game's own handshake is over, and the other side stays for as long as it is heard. Does nothing while there is
/// no connection.
void settle();

/// Does nothing while there is no connection.
void send(int id, const Writer& body);

/// On a host, from a handler that has taken what the guest let in sends of its part of the friendly: that guest is a
/// partner from now, gone only once nothing at all is heard of it for some seconds. What else the game takes of it
/// does not count. Does nothing elsewhere.
void hearPartner();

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
