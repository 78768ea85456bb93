#pragma once

namespace scene {

/// The log, the game's shell, the adaptive draw quality and the debug read-outs.
void authorShell();
/// The music and a source for each sound effect.
void authorSound();

}
