/*
 * Builds each effect by layering thuds, rings and bursts of noise with mixIn, then applying a
 * fade, a loop or the stadium's echo where the recipe calls for one. The noise comes from fixed
 * seeds and each recipe makes its own oscillators and filters, so no effect depends on another
 * having run. Order matters within a recipe: whatever is mixed in after the echo or the fade
 * misses it.
 */
#include "catalogue.h"
#include "instruments.h"

namespace synth {
namespace {

/// Adds the stadium's echo, and time for it to die.
Signal inStadium(Signal dry, float amount, float seconds)
{
    // The echo is only as long as its input, so the silence must come first. Half of `seconds`
    // still leaves the echoes at about 0.03 of their strength, which is why the end is faded as
    // well.
    dry.resize(dry.size() + samplesIn(seconds / 2));
    mixIn(dry, reverberation(dry, seconds), 0.03f, amount);
    return faded(dry, 0.0005f, seconds / 3);
}

/// The air in a ball, which rings briefly whatever strikes it.
Signal ballRing(float pitch)
{
    return ring(310 * pitch, {{1, 1, 0.022f}, {1.6f, 0.7f, 0.018f}, {2.17f, 0.5f, 0.014f}, {2.85f, 0.35f, 0.01f}},
                0.15f);
}

Signal kick(float pitch, float slap, std::uint32_t seed)
{
    Signal sound = thud(260 * pitch, 95 * pitch, 0.034f);
    mixIn(sound, ballRing(pitch), 0, 0.4f);
    mixIn(sound, burst(1500 * pitch, 0.8f, 0.008f, seed), 0, slap);
    return inStadium(sound, 0.12f, 0.4f);
}

Signal ground()
{
    Signal sound = thud(170, 85, 0.028f);
    mixIn(sound, ballRing(0.95f), 0, 0.2f);
    mixIn(sound, burst(2800, 0.9f, 0.018f, 21), 0.002f, 0.14f);
    return faded(sound, 0.002f, 0.03f);
}

Signal flesh()
{
    Signal sound = thud(220, 125, 0.022f);
    mixIn(sound, burst(650, 1, 0.018f, 22), 0, 2);
    return faded(sound, 0.001f, 0.03f);
}

// The two lowest modes, 466 and about 471 Hz, throb five times a second, and the next pair about
// nine times.
Signal post()
{
    // A hollow tube: each mode has a close twin, and the two beat.
    Signal sound = ring(466,
                        {{1, 0.5f, 0.2f},
                         {1.011f, 0.4f, 0.24f},
                         {2.76f, 0.45f, 0.16f},
                         {2.78f, 0.3f, 0.19f},
                         {5.4f, 0.25f, 0.09f},
                         {5.45f, 0.15f, 0.11f},
                         {8.93f, 0.12f, 0.04f}},
                        1.5f);
    mixIn(sound, thud(240, 120, 0.025f), 0, 0.9f);
    mixIn(sound, burst(3000, 1, 0.005f, 23), 0, 1);
    return inStadium(sound, 0.25f, 0.7f);
}

/// Noise whose band glides between two frequencies.
Signal whoosh(float from, float to, float sharpness, float attack, float length)
{
    return render(length, [=, noise = Noise(24), band = Filter(from, sharpness), soft = Filter(7000)](float t) mutable {
        // Equal times multiply the frequency equally, so 500 to 2200 passes 1049 half way. Both
        // ends must be above 0.
        band.tune(from * std::pow(to / from, t / length));
        // The fall takes all the time that the attack leaves, so the loudness peaks at `attack`
        // without holding.
        return soft.low(band.band(noise())) * swell(t, attack, length - attack, length);
    });
}

/// Many small sounds at random moments, thinning out or not as `loudnessAt` says.
template <class Loudness>
void scatter(Signal& sound, int count, float length, float low, float high, float decayTime, Loudness loudnessAt)
{
    // The count is also the seed, so it sets the moments and pitches as well as the number of
    // sounds.
    Noise dice(count);
    for (int i = 0; i < count; ++i) {
        const float at = dice.between(0, length);
        const float frequency = dice.between(low, high);
        mixIn(sound, burst(frequency, 2, decayTime, i), at, dice.between(0.3f, 1) * loudnessAt(at));
    }
}

Signal swish()
{
    Signal sound = whoosh(4200, 1300, 1.2f, 0.03f, 0.5f);
    mixIn(sound, thud(150, 80, 0.04f), 0, 0.16f);
    scatter(sound, 40, 0.45f, 1500, 4500, 0.004f, [](float t) { return decay(t, 0.2f); });
    return faded(sound, 0.003f, 0.05f);
}

Signal slide()
{
    Signal sound = whoosh(2000, 600, 0.8f, 0.06f, 0.6f);
    mixIn(sound, whoosh(260, 140, 1, 0.04f, 0.5f), 0, 1.6f);
    scatter(sound, 90, 0.5f, 1200, 3800, 0.003f, [](float t) { return 0.7f * decay(t, 0.25f); });
    return faded(sound, 0.005f, 0.05f);
}

/// A referee's whistle: the pea, whirling unevenly, chops and bends the tone.
Signal whistle(float length)
{
    Oscillator tone, pea;
    Noise breath(25);
    // Below 9 Hz only a slow, faint drift of the breath is left, hence the large factor of 260 on
    // it.
    Filter hiss(2900, 2.5f), wander(9);
    return inStadium(render(length,
                            [&](float t) {
                                const float blow = swell(t, 0.025f, 0.07f, length);
                                const float whirl = pea.sine(28 + 14 * blow + 260 * wander.low(breath()));
                                const float phase = turn * tone.advance(2480 + 270 * blow + 95 * whirl);
                                const float pipe =
                                    std::sin(phase) + 0.08f * std::sin(2 * phase) + 0.02f * std::sin(3 * phase);
                                return (pipe * (0.7f + 0.3f * whirl) + 0.5f * hiss.band(breath())) * blow;
                            }),
                     0.35f, 0.7f);
}

/// One spectator's "yeah": a buzz that leaps up and sags, through the resonances of an opening mouth.
Signal shout(Noise& dice)
{
    // The dice are the crowd's own, and each sample draws from them too, so a change to one voice
    // alters all the voices after it.
    const float length = dice.between(1.2f, 2.8f), pitch = dice.between(150, 400), build = dice.between(0.88f, 1.2f);
    const float quaver = dice.between(4, 7);
    Oscillator folds;
    Filter throat(740 * build, 4), mouth(1900 * build, 6), teeth(2700 * build, 7);
    return render(length, [&](float t) {
        // The pitch starts at 0.78 of its peak, gets there after 0.25 seconds and sinks to 0.8 by
        // the end.
        const float contour = 0.78f + 0.22f * rise(t, 0.25f) - 0.2f * rise(t - length / 2, length / 2);
        const float buzz =
            2 * folds.advance(pitch * contour * (1 + 0.02f * std::sin(turn * quaver * t))) - 1 + 0.7f * dice();
        mouth.tune((1250 + 650 * decay(t, 0.3f)) * build);
        return (throat.band(buzz) + 0.7f * mouth.band(buzz) + 0.3f * teeth.band(buzz)) *
               swell(t, 0.15f, length * 0.6f, length);
    });
}

Signal cheer()
{
    constexpr float length = 4.2f;
    Noise dice(26);
    Filter chest(420, 0.9f), roar(950, 1.1f), distance(4200);
    Signal crowd = render(
        length, [&](float t) { return 7 * (chest.band(dice()) + roar.band(dice())) * swell(t, 0.45f, 3, length); });

    // Most leap up at once; some join in late.
    for (int spectator = 0; spectator < 110; ++spectator) {
        // The cube crowds the voices towards the start: a draw of 0.5 is late by only 0.19
        // seconds, a draw of 1 by 1.5.
        const float late = std::pow(dice.between(0, 1), 3.0f) * 1.5f;
        const float gain = dice.between(0.4f, 1);
        mixIn(crowd, shout(dice), late, gain);
    }
    scatter(crowd, 700, length, 900, 2600, 0.007f, [](float t) { return 5 * swell(t, 1.8f, 1.8f, length); });

    // One filter runs over the finished mix, ahead of the stadium, so that the echoes are muffled
    // too.
    for (float& sample : crowd)
        sample = distance.low(sample);
    return inStadium(crowd, 0.9f, 1.4f);
}

Signal propeller()
{
    // Whole numbers of beats fit the loop, so its ends meet in step.
    Oscillator blades;
    Noise air(27);
    Filter cowling(620), wash(900, 0.8f);
    // The loop keeps 2.25 - 0.25 = 2 seconds, which hold 168 beats, one cycle of the slow wobble
    // and 42 of the 21 Hz throb. A new length or rate must keep all three whole.
    return looped(render(2.25f,
                         [&](float t) {
                             const float phase = blades.advance(84 + 0.8f * std::sin(turn * t / 2));
                             const float beat = decay(phase, 0.25f);
                             // Within each phase the beat falls from 1 to 0.018, and its mean is
                             // 0.245; taking that off keeps the sound centred on 0.
                             return (cowling.low(beat - 0.245f) + 0.5f * beat * wash.band(air())) *
                                    (1 + 0.15f * std::sin(turn * 21 * t));
                         }),
                  0.25f);
}

Signal fire()
{
    constexpr float length = 3.3f;
    Noise air(28);
    Filter rumble(260, 0.8f), flame(1100, 0.6f), flicker(7);
    // There is no swell, since a loop must keep its loudness across the seam. The flicker is slow,
    // faint noise, so it is multiplied by 22 before it sways the fire.
    Signal sound = render(length, [&](float) {
        return (rumble.band(air()) + 0.18f * flame.band(air())) * (1 + 22 * flicker.low(air()));
    });
    // Stopping 0.05 early lets the last crackle, 0.014 long, end within the length, so the overlap
    // is still cut from the fire itself.
    scatter(sound, 70, length - 0.05f, 1500, 5500, 0.002f, [](float) { return 0.7f; });
    return looped(sound, 0.3f);
}

Signal woodBlock(float frequency)
{
    return faded(ring(frequency, {{1, 1, 0.014f}, {1.83f, 0.4f, 0.008f}, {3.1f, 0.15f, 0.004f}}, 0.09f), 0.0006f,
                 0.02f);
}

Signal tickTock()
{
    // The whole second is set aside first: the later block ends at 0.59, and mixIn alone would
    // leave the sound that short.
    Signal second(samplesIn(1));
    mixIn(second, woodBlock(1320));
    mixIn(second, woodBlock(990), 0.5f);
    return second;
}

/// The notes one after another.
Signal jingle(Instrument instrument, std::initializer_list<float> frequencies, float gap)
{
    Signal sound;
    float at = 0;
    for (const float frequency : frequencies) {
        // Notes may ring on past the gap and add up: the last of four bells starts at 0.195 and
        // ends at 0.61.
        mixIn(sound, instrument(frequency, gap), at);
        at += gap;
    }
    return sound;
}

Signal purchase()
{
    Signal sound = jingle(bell, {1046.5f, 1318.5f, 1568, 2093}, 0.065f);
    scatter(sound, 9, 0.12f, 5000, 8000, 0.008f, [](float) { return 0.8f; });
    return inStadium(sound, 0.4f, 0.6f);
}

Signal drink()
{
    // Three gulps, each a bubble whose pitch climbs, and a sparkle of fizz.
    Signal sound;
    // The thuds glide upwards because `to` is above `from`: 190 to 470, 230 to 580, 270 to 690.
    // Each lasts 0.28, so it overlaps the next.
    for (const float gulp : {0.0f, 1.0f, 2.0f})
        mixIn(sound, faded(thud(190 + 40 * gulp, 470 + 110 * gulp, 0.04f), 0.012f, 0.05f), 0.15f * gulp);
    mixIn(sound, whoosh(4000, 6500, 2, 0.08f, 0.35f), 0.38f, 0.18f);
    return sound;
}

}

Catalogue effects()
{
    // Each call renders everything anew. The inner braces make a list of one signal, the single
    // channel. Names must differ, since the map keeps one sound for each.
    return {
        {"kick_1", {kick(1, 1.6f, 1)}},
        {"kick_2", {kick(0.9f, 1.2f, 2)}},
        {"kick_3", {kick(1.1f, 1.9f, 3)}},
        {"kick_4", {kick(0.96f, 2.3f, 4)}},
        {"kick_5", {kick(1.18f, 1.1f, 5)}},
        {"ground", {ground()}},
        {"flesh", {flesh()}},
        {"post", {post()}},
        {"swish", {swish()}},
        {"slide", {slide()}},
        {"cheer", {cheer()}},
        {"whistle_short", {whistle(0.28f)}},
        {"whistle_long", {whistle(1.15f)}},
        {"propeller", {propeller()}},
        {"fire", {fire()}},
        {"tick_tock", {tickTock()}},
        {"click", {woodBlock(880)}},
        {"appear", {whoosh(500, 2200, 2, 0.13f, 0.24f)}},
        {"disappear", {whoosh(2000, 450, 2, 0.06f, 0.26f)}},
        {"purchase", {purchase()}},
        {"drink", {drink()}},
        {"no", {jingle(electricPiano, {311.1f, 233.1f}, 0.13f)}},
    };
}

}
