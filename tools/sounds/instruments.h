#pragma once

#include "dsp.h"

namespace synth {

/// One note at that frequency, held for that long; it may ring on.
using Instrument = Signal (*)(float frequency, float seconds);

Signal marimba(float frequency, float seconds);
Signal bell(float frequency, float seconds);
Signal guitar(float frequency, float seconds);
Signal electricPiano(float frequency, float seconds);
Signal flute(float frequency, float seconds);
Signal bass(float frequency, float seconds);

Signal bassDrum();
Signal sideStick();
Signal shaker();

/// A puff of noise round that frequency, dying away in about `decayTime`.
Signal burst(float frequency, float sharpness, float decayTime, std::uint32_t seed);
/// A tone that drops from one frequency to another as it dies: a drum skin, or a ball.
Signal thud(float from, float to, float decayTime);

}
