#pragma once

#include "engine/core/objects/ref.h"

class Shape_Script;
class ShapeDashed_Script;

namespace Soccer {

/// Under the loose ball.
inline Ref<Shape_Script> ball_marker;
/// Under the carrier, in his side's colour.
inline Ref<Shape_Script> circle_Possession;
/// Under the footballer whom the user's taps and swipes move.
inline Ref<ShapeDashed_Script> circle_TacklerDashed;

void CreateMarkers();
/// Hides the circles under the carrier and the tackler until play shows them again.
void HidePlayerMarkers();

}
