#pragma once

#include "engine/net/wire.h"

#include <functional>

/// The one reliable, ordered connection between a host and its guest. An unattended run keeps to loopback.
namespace net {

/// Waits for a guest on that port; false when the port cannot be had. The first to return the challenge that the host
/// chose for its join is the only one ever let in; a peer that keeps silent for a few seconds, or does not finish
/// connecting in them, is sent away.
bool startServer(int port);
/// Connects to a host at a numeric address; false when that cannot begin.
bool startClient(const std::string& address, int port);
/// Says goodbye, closes the link and forgets the handlers.
void stop();

bool isServer();
bool isClient();
/// The other side has passed the handshake and is still there.
bool isConnected();
/// The other side has gone since the link began: it left, went unheard for some seconds, or could not be reached.
bool isLost();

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
