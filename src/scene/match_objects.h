#pragma once

namespace scene {

/// The match's controller with the templates of all it puts on the pitch, the gestures, and the ball's shadow.
void authorMatch();

}
