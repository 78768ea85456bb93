#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

/// The little that the sounds are made from. Times are in seconds, frequencies in hertz.
namespace synth {

inline constexpr int sampleRate = 44100;
inline constexpr float turn = 2 * std::numbers::pi_v<float>;

using Signal = std::vector<float>;
/// One signal for each ear, or one for both.
using Channels = std::vector<Signal>;

inline std::size_t samplesIn(float seconds)
{
    return static_cast<std::size_t>(seconds * sampleRate);
}

/// Asks `sampleAt` for each moment in turn.
template <class SampleAt>
Signal render(float seconds, SampleAt sampleAt)
{
    Signal signal(samplesIn(seconds));
    for (std::size_t i = 0; i < signal.size(); ++i)
        signal[i] = sampleAt(static_cast<float>(i) / sampleRate);
    return signal;
}

/// Falls from 1 to about a third in each `time`.
inline float decay(float t, float time)
{
    return std::exp(-t / time);
}

/// Goes smoothly from 0 to 1 in `time`.
inline float rise(float t, float time)
{
    const float x = std::fmin(std::fmax(t / time, 0.0f), 1.0f);
    return x * x * (3 - 2 * x);
}

/// Rises at the start and falls to 0 at `length`.
inline float swell(float t, float attack, float release, float length)
{
    return rise(t, attack) * rise(length - t, release);
}

/// The same numbers on every machine.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}

    /// From -1 to 1.
    float operator()()
    {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / (1 << 23) - 1;
    }
    float between(float low, float high) { return low + (high - low) * ((*this)() + 1) / 2; }

private:
    std::uint32_t state_;
};

/// Keeps a wave's phase while its frequency glides.
class Oscillator {
public:
    /// The phase one sample later, from 0 to 1.
    float advance(float frequency)
    {
        phase_ += frequency / sampleRate;
        return phase_ -= std::floor(phase_);
    }
    float sine(float frequency) { return std::sin(turn * advance(frequency)); }

private:
    float phase_ = 0;
};

/// A two-pole filter that may be retuned as it runs. The higher its `sharpness`, the narrower its band.
class Filter {
public:
    explicit Filter(float frequency, float sharpness = 0.707f) : damping_(1 / sharpness) { tune(frequency); }

    Filter& tune(float frequency);
    float low(float input);
    float band(float input);

private:
    void step(float input);

    float damping_;
    float gain_ = 0;
    float band_ = 0, low_ = 0;
    float bandState_ = 0, lowState_ = 0;
};

/// One of the ways in which a struck thing rings.
struct Mode {
    float ratio; ///< To the base frequency.
    float level;
    float decayTime;
};

/// The modes ringing together from a strike.
Signal ring(float frequency, const std::vector<Mode>& modes, float seconds);

/// Adds `part` to `whole` from that moment on; `whole` grows if it must.
void mixIn(Signal& whole, const Signal& part, float at = 0, float gain = 1);
/// Softens both ends, so that the sound starts and stops without a click.
Signal faded(Signal signal, float attack, float release);
/// Blends the signal's last `overlap` into its start, so that it can repeat without a seam.
Signal looped(Signal signal, float overlap);
/// The echoes alone, of a space in which sound dies away in `seconds`. Different ears get different echoes.
Signal reverberation(const Signal& dry, float seconds, int ear = 0);

}
