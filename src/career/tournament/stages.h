#pragma once

/// The state handlers that end a stage of the Zenith career.
namespace Soccer {

/// `END_QUALIFYING_INIT_ZN`: settles the group or tie, sets up what follows, saves, and posts `END_QUALIFYING_ZN`.
void EndQualifyingInitZN();
/// `END_QUALIFYING_ZN`: waits for the continue button, then returns to the hub or ends the career.
void EndQualifyingZN();
/// `END_FINALS_INIT_ZN`: settles the finals group or round, draws the next tie, saves, and posts `END_FINALS_ZN`.
void EndFinalsInitZN();
/// `END_FINALS_ZN`: waits for the continue button, then returns to the hub or ends the career.
void EndFinalsZN();

}
