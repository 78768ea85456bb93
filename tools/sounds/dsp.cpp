/*
 * Filters, rings, mixes, fades, loops and echoes signals held as plain vectors of samples. A
 * Filter remembers its past, so samples must reach it in order, while the free functions keep
 * nothing between calls. Those that return a signal leave the caller's own untouched; mixIn alone
 * changes its argument in place.
 */
#include "dsp.h"

#include <algorithm>
#include <complex>

namespace synth {

Filter& Filter::tune(float frequency)
{
    // The tangent runs off to infinity at 22050, half the sample rate, so the frequency must stay
    // below that. The states are left alone, so a filter can glide in mid-sound.
    gain_ = std::tan(turn / 2 * frequency / sampleRate);
    return *this;
}

float Filter::low(float input)
{
    step(input);
    return low_;
}

// Both low and band move the filter on by a sample, so asking one filter for both would run it
// twice. The damping brings the peak to 1 at any sharpness.
float Filter::band(float input)
{
    step(input);
    return band_ * damping_;
}

// The state-variable form, integrated by trapezoids: stable at any tuning.
void Filter::step(float input)
{
    band_ = (bandState_ + gain_ * (input - lowState_)) / (1 + gain_ * (gain_ + damping_));
    low_ = lowState_ + gain_ * band_;
    bandState_ = 2 * band_ - bandState_;
    lowState_ = 2 * low_ - lowState_;
}

Signal ring(float frequency, const std::vector<Mode>& modes, float seconds)
{
    constexpr float highestHeard = 14000;
    constexpr double silent = 1e-10;
    Signal signal(samplesIn(seconds));
    for (const Mode& mode : modes) {
        if (frequency * mode.ratio > highestHeard)
            continue;

        const auto step =
            std::exp(std::complex<double>(-1 / mode.decayTime, turn * frequency * mode.ratio) / double{sampleRate});
        // A real start leaves the imaginary part at 0, so no mode begins with a click. The norm is
        // a squared size: 1e-10 stops a mode at an amplitude of 1e-5.
        std::complex<double> phasor = mode.level;
        for (std::size_t i = 0; i < signal.size() && std::norm(phasor) > silent; ++i, phasor *= step)
            signal[i] += static_cast<float>(phasor.imag());
    }
    return signal;
}

void mixIn(Signal& whole, const Signal& part, float at, float gain)
{
    const std::size_t start = samplesIn(at);
    whole.resize(std::max(whole.size(), start + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i)
        whole[start + i] += part[i] * gain;
}

Signal faded(Signal signal, float attack, float release)
{
    const float length = static_cast<float>(signal.size()) / sampleRate;
    for (std::size_t i = 0; i < signal.size(); ++i)
        signal[i] *= swell(static_cast<float>(i) / sampleRate, attack, release, length);
    return signal;
}

Signal looped(Signal signal, float overlap)
{
    const std::size_t count = samplesIn(overlap);
    // The signal must be at least as long as the overlap, or this wraps round. The first sample
    // becomes the one that followed the last kept, which hides the seam.
    const std::size_t length = signal.size() - count;
    for (std::size_t i = 0; i < count; ++i)
        signal[i] = std::lerp(signal[length + i], signal[i], static_cast<float>(i) / static_cast<float>(count));
    signal.resize(length);
    return signal;
}

Signal reverberation(const Signal& dry, float seconds, int ear)
{
    // A trace of offset keeps the dying echoes out of the denormal numbers, which are slow.
    constexpr float floor = 1e-12f, dullness = 0.35f, diffusion = 0.6f;
    // The echoes end where the input ends, so a caller who wants them to die away must add silence
    // first.
    Signal wet(dry.size());

    // Walls at unrelated distances, each of which dulls what it throws back.
    for (const int distance : {1213, 1361, 1487, 1613, 1759, 1907}) {
        Signal line(distance + 29 * ear);
        // Each trip loses just enough to reach a thousandth after `seconds`: 1213 samples at 0.7
        // seconds give about 0.76.
        const float feedback = std::pow(0.001f, static_cast<float>(line.size()) / sampleRate / seconds);
        float dulled = 0;
        for (std::size_t i = 0, at = 0; i < dry.size(); ++i, at = at + 1 == line.size() ? 0 : at + 1) {
            wet[i] += line[at] / 6;
            dulled = line[at] + (dulled - line[at]) * dullness;
            line[at] = dry[i] + dulled * feedback + floor;
        }
    }

    // All-pass stages smear the separate echoes into a wash.
    for (const int distance : {601, 419, 239}) {
        Signal line(distance + 13 * ear);
        for (std::size_t i = 0, at = 0; i < wet.size(); ++i, at = at + 1 == line.size() ? 0 : at + 1) {
            const float delayed = line[at];
            line[at] = wet[i] + delayed * diffusion;
            wet[i] = delayed - line[at] * diffusion;
        }
    }
    return wet;
}

}
