#pragma once

#include "engine/core/objects/ref.h"

class MP_Match;
class MP_Player;

namespace Soccer {

/// This device hosts a network match and its guest has connected.
inline bool isServer = false;
/// The state that the host shares with its guest; empty outside a network game.
inline Ref<MP_Match> match_MP;
/// The guest's input object; empty outside a network game.
inline Ref<MP_Player> player_MP;

/// Destroys `match_MP` if there is one.
void DespawnMatchMP();
/// Leaves the network game, finished or not, and undoes what it has done to the practice hub.
void LeaveFriendly();

}

/// The handlers of the network states.
namespace MP_Manager {

/// Starts a server and announces it on the local network, until a guest is let in.
void MP_HostInit();
/// Waits for a guest, then posts `MP_MATCH_SPAWN`.
void MP_Host();
/// Starts listening for a host.
void MP_JoinInit();
/// One frame of the guest: the handshake, then the mirror of the host's match.
void MP_Join();
/// Leaves the network game and makes a local ball again.
void MP_Quit();

/// Once a frame on either device: when the other side has gone before the final whistle, tells the user so and leaves
/// as the menu's Leave does. After it the host plays its friendly out to the results. A host whose guest goes before
/// the friendly has begun says nothing and waits for the next; a guest that its host never began one with is told that
/// the network is not available.
void watchPartner();

/// From the request to host or join until the quit.
bool isHostingOrJoining();

}
