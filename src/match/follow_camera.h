#pragma once

namespace Soccer {

/// Moves or turns whichever camera is on after the ball.
void CameraFollow();

}
