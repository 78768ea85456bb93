#pragma once

#include "squad/abilities.h"

class Player;

/// The passing abilities of a match: sides and members going on fire, and the glow that builds up to it.
/// Whatever takes a footballer does nothing for a null one, or for one who plays as no member.
namespace Abilities_Manager {

/// The run of passes that sets a side on fire.
inline constexpr int Team_OnFire_PassCombo = 10;

/// Every frame for each side: the vignette, the awards for a run of passes and a mascot's goal, and their expiry.
void Check_Team_OnFire(Team& team);
/// Every frame for each footballer: ends his member's morale ability when its time is up.
void Check_Member_OnFire(Player* player);

/// Gives `ON_FIRE`, `MORALE_HIGH` or `MORALE_LOW` for ten match minutes. All sides share one record, as do all members,
/// so the latest award sets everyone's expiry.
void AddMoraleAbilities(Team& team, Football::Special morale);
void AddMoraleAbilities(Member& member, Football::Special morale);
/// Ends a side's morale ability, forgets a mascot's goal that is still waiting and lets it earn the next award.
void ClearMoraleAbilities(Team& team);
void ClearMoraleAbilities(Member& member);

/// After a goal: a `MASCOT` scorer may set his side on fire at its next check.
void checkMascotScored(Player* player);
/// After a good moment: a `BIG_TIME` member may go on fire by himself.
void checkBigTime(Player* player);
/// Takes away the `RECEIVER` bonus; null stands for the previous possessor.
void clearReceiverBonus(Player* player);

}

namespace Game_GlobalFunc {

/// A percentage roll against the bonus that the footballer's member has for `ability`; false, with no draw, without it.
bool RandomRollAbility(const Player* player, Football::Special ability);

}
