#pragma once

#include "squad/fwd.h"

// The guest hands its side to the host: the team, then each member with his abilities, then "ready".
namespace MP_Manager {

/// On the guest: sends the team with the attacking runs of its tactic.
void MP_ClientTeamData_Send(const Team& team, const Tactic& tactic);
/// On the guest: sends the member in that slot of the first eleven, then each of his abilities.
void MP_ClientMemberData_Send(int index, const Member& member);
void MP_ClientReady_Send();

/// On the host: takes the guest's messages and commands from now on, each only in the state that expects it.
void MP_MessageListen();

}
