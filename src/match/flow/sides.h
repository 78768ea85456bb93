#pragma once

#include "squad/fwd.h"

#include <string_view>

// What practice, fixtures and friendlies all do with the two sides.
namespace Soccer {

/// Makes and initialises the match of the user's team against `opponent`. The home side kicks off.
void BuildMatch(TeamPtr opponent, bool isUserAtHome);
/// Gives the footballers to their sides and the sides their formations; the home side plays up the pitch.
void TakeUpFormations();
/// Stands both sides on their kick-off positions.
void PlaceSides();
/// Puts the sides, the goals' colours and the ball in order for a kick-off.
void LineUpForKickOff(std::string_view reason);
/// Clears the week's money, the match bonus and the substitutions.
void OpenMatchAccounts();
/// One frame of the restart timer, the computer's triggers and both sides' shapes.
void RunSides();

}
