#pragma once

#include "squad/fwd.h"

/// Makes the host's objects that also appear on the guest.
namespace MP_Spawner {

/// Tells the transport how each of them is made, on either device.
void defineKinds();

/// The match object and the guest's input object.
void SpawnMatch();
/// One proxy for each of the side's footballers.
void SpawnObjects(Team& team);
/// Replaces `Soccer::ball`.
void SpawnBall();

}
