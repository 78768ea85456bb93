#pragma once

#include "engine/core/maths.h"
#include "engine/core/objects/ref.h"

class Player;

// The computer's carrier never kicks by himself: he leaves an order here, and the ball carries it out.
namespace Soccer {

/// Pass to him.
inline Ref<Player> teammateToPassTo;
/// Kick or cross towards this point, long or (without `kickLong`) medium; zero is no order.
inline Vec3 longKick;
inline bool kickLong = true;
/// Shoot at this point; zero is no order.
inline Vec3 kickAt;
/// When the computer's carrier next decides on a kick.
inline float kick_Check_Timer = 0;

/// Drops all three orders. Call it at every change of carrier: an order is meant for the man who gave it.
void ClearKickOrders();
/// Has the carrier pass, kick long or shoot, whichever of these is ordered first.
void CarryOutKickOrder(Player& carrier);

}
