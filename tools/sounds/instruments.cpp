/*
 * Turns a frequency and a length into a note, either by summing dying modes with ring or by
 * running an oscillator sample by sample. The drums are made from burst, thud and ring. Where
 * `seconds` counts, the note outlasts it by a short release, so that neighbours overlap, and a
 * fade or swell brings it to silence.
 */
#include "instruments.h"

namespace synth {

Signal marimba(float frequency, float /*seconds*/)
{
    // The pitch alone decides how long a bar rings: 0.26 at 523 Hz, and half that two octaves up.
    const float ringing = 0.26f * std::sqrt(523 / frequency);
    return faded(ring(frequency, {{1, 1, ringing}, {4, 0.22f, ringing / 5}, {9.9f, 0.05f, 0.012f}}, 5 * ringing),
                 0.002f, 0.1f);
}

Signal bell(float frequency, float seconds)
{
    return faded(ring(frequency, {{1, 0.7f, 0.6f}, {2, 0.14f, 0.3f}, {3.01f, 0.09f, 0.15f}, {5.4f, 0.04f, 0.05f}},
                      seconds + 0.35f),
                 0.002f, 0.35f);
}

Signal guitar(float frequency, float seconds)
{
    // A string plucked a fifth of the way along: the higher its overtones, the sooner they die.
    std::vector<Mode> modes;
    // The sine is how strongly a pluck at 0.19 of the string stirs each overtone. The fifth has a
    // still point close by, so its sine is only 0.16.
    for (float n = 1; n <= 12; ++n)
        modes.push_back(
            {n, 1.1f * std::sin(turn / 2 * n * 0.19f) / std::pow(n, 1.45f), 0.75f / (1 + n * frequency / 650)});
    return faded(ring(frequency, modes, seconds + 0.12f), 0.003f, 0.12f);
}

Signal electricPiano(float frequency, float seconds)
{
    const float length = seconds + 0.18f;
    return render(length, [=, tine = Oscillator()](float t) mutable {
        const float phase = turn * tine.advance(frequency);
        // The depth falls from 1.45 at the strike towards 0.35, so the note starts bright and
        // mellows.
        const float bark = 0.35f + 1.1f * decay(t, 0.16f);
        return 0.7f * std::sin(phase + bark * std::sin(phase)) * decay(t, 0.9f) * swell(t, 0.004f, 0.18f, length);
    });
}

Signal flute(float frequency, float seconds)
{
    const float length = seconds + 0.06f;
    return render(length,
                  [=, tone = Oscillator(), breath = Noise(5), pipe = Filter(2 * frequency, 3)](float t) mutable {
                      // The vibrato takes half a second to reach its full 0.4 percent, so short
                      // notes stay nearly straight.
                      const float vibrato = 0.004f * rise(t, 0.5f) * std::sin(turn * 5 * t);
                      const float phase = turn * tone.advance(frequency * (1 + vibrato));
                      const float sound = std::sin(phase) + 0.2f * std::sin(2 * phase) + 0.07f * std::sin(3 * phase) +
                                          0.12f * pipe.band(breath());
                      return 0.42f * sound * (0.75f + 0.25f * decay(t, 0.3f)) * swell(t, 0.045f, 0.11f, length);
                  });
}

Signal bass(float frequency, float seconds)
{
    // The overtones carry the line on speakers too small for its root.
    return faded(
        ring(frequency, {{1, 0.8f, 0.8f}, {2, 0.5f, 0.45f}, {3, 0.22f, 0.25f}, {4, 0.1f, 0.12f}}, seconds + 0.03f),
        0.006f, 0.07f);
}

Signal bassDrum()
{
    return thud(130, 55, 0.06f);
}

Signal sideStick()
{
    Signal stick = ring(430, {{1, 0.6f, 0.018f}, {2.7f, 0.4f, 0.012f}, {4.1f, 0.3f, 0.008f}}, 0.15f);
    mixIn(stick, burst(2600, 1, 0.022f, 11), 0, 0.9f);
    return faded(stick, 0.0005f, 0.03f);
}

Signal shaker()
{
    return faded(burst(7000, 1.6f, 0.026f, 12), 0.012f, 0.02f);
}

Signal burst(float frequency, float sharpness, float decayTime, std::uint32_t seed)
{
    // After seven decay times the level is below a thousandth, so the sound can stop there without
    // a fade.
    return render(7 * decayTime, [=, noise = Noise(seed), filter = Filter(frequency, sharpness)](float t) mutable {
        return filter.band(noise()) * decay(t, decayTime);
    });
}

Signal thud(float from, float to, float decayTime)
{
    return render(7 * decayTime, [=, skin = Oscillator()](float t) mutable {
        // The pitch settles three times as fast as the loudness: from 260 to 95 with a decay of
        // 0.034, it is down to 103 Hz when the level is about a third.
        return skin.sine(to + (from - to) * decay(t, decayTime / 3)) * decay(t, decayTime);
    });
}

}
