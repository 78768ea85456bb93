#pragma once

namespace Soccer {

/// What the device's back key does: leaves a player card or a screen, steps back in the team choice, or asks to quit.
void BackButton();

}
