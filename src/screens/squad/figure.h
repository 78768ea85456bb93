#pragma once

#include "screens/handles.h"

/// The posed footballers of the card and of the tactics board.
namespace GUI_Manager {

/// Lets a figure draw a new pose and hold it.
void strikePose(Player_Rig_script& figure);
/// Gives a figure a member's skin, and his team's kit or the goalkeeper's.
void dressFigure(Player_Rig_script& figure, const Member& member, const Team& team, bool isGoalkeeper);

}
