/*
 * Sounds clips through SDL_mixer, short ones on a fixed set of channels and long ones as a single
 * music stream. Each source notes on the game's clock when its sound will end, and only then hands
 * the clip to the device, if there is one. `isPlaying` reads that note and never asks the mixer.
 * `start` opens the device, and `update` brings volume and panning in line with the sources and
 * the listener.
 */
#include "engine/audio/audio.h"

#include "engine/audio/clip.h"
#include "engine/core/clocks.h"
#include "engine/core/log.h"
#include "engine/core/objects/object.h"
#include "engine/system/host.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

namespace audio {
namespace {

constexpr int sampleRate = 44100;
// At 44100 samples a second one buffer lasts about 23 ms.
constexpr int samplesPerBuffer = 1024;
// Also the size of `voices_`, so the mixer must be given as many channels. When all are busy, a
// further short clip is not sounded.
constexpr int channelCount = 24;
/// A longer clip is music: it streams from its file, one at a time.
constexpr float longestHeldClip = 20;

Vec3 listenerPosition;
Quat listenerRotation = maths::noRotation;

int mixerVolume(const Source& source)
{
    float gain = maths::clamp01(source.volume);
    // Beyond `near` the gain falls with distance: with 5 for `near` and the listener 20 away it is
    // a quarter, or 32 of the mixer's 128.
    if (const float near = source.fullVolumeDistance; near > 0)
        gain *= near / std::max(near, distance(source.object().position(), listenerPosition));
    return maths::roundToInt(gain * MIX_MAX_VOLUME);
}

/// From -1 (left of the listener) to 1.
float sideOf(const Source& source)
{
    if (source.fullVolumeDistance <= 0)
        return 0;
    // The sine of the angle from straight ahead, so a sound right behind is as central as one in
    // front.
    return dot(maths::normalized(source.object().position() - listenerPosition), listenerRotation * maths::right);
}

/// The open sound device, and which source each of its channels is sounding.
class Device {
public:
    ~Device()
    {
        // Sounds are halted before `voices_` lets go of their samples. The stream is freed by hand
        // because members are destroyed only after this body, when the device is already closed.
        Mix_HaltChannel(-1);
        stream_.reset();
        Mix_CloseAudio();
    }

    void play(Source& source, const ClipRef& clip, bool loops)
    {
        const int repeats = loops ? -1 : 0;
        if (clip->seconds() > longestHeldClip) {
            // Replaces the music of whichever source had the stream.
            stream_.reset(Mix_LoadMUS(clip->file().c_str()));
            streamSource_ = source;
            Mix_VolumeMusic(mixerVolume(source));
            Mix_PlayMusic(stream_.get(), repeats);
        } else if (const int channel = Mix_GroupAvailable(-1); channel >= 0) {
            voices_.at(channel) = {source, clip};
            // Set before the sound starts, so that its first samples are already at the right
            // volume and side.
            adjust(channel, source);
            Mix_PlayChannel(channel, clip->samples(), repeats);
        }
    }

    void stop(const Source& source)
    {
        if (streamSource_ == &source)
            Mix_HaltMusic();
        for (int channel = 0; channel < channelCount; ++channel) {
            // A voice stays on record after its sound has ended. Halting the idle channel then
            // changes nothing, and the next clip there replaces the record, so no other source is
            // cut off.
            if (voices_[channel].source == &source)
                Mix_HaltChannel(channel);
        }
    }

    void update()
    {
        if (streamSource_)
            Mix_VolumeMusic(mixerVolume(*streamSource_));
        for (int channel = 0; channel < channelCount; ++channel) {
            if (voices_[channel].source && Mix_Playing(channel))
                adjust(channel, *voices_[channel].source);
        }
    }

private:
    struct Voice {
        Ref<Source> source;
        ClipRef clip; ///< Keeps the samples alive while they sound.
    };

    static void adjust(int channel, const Source& source)
    {
        // The far ear still hears a third.
        const auto ear = [](float away) { return static_cast<Uint8>(255 - 170 * maths::clamp01(away)); };
        const float side = sideOf(source);
        Mix_Volume(channel, mixerVolume(source));
        // For a sound wholly to the right `side` is 1: the left ear gets 255 - 170 = 85, and the
        // right one, its -1 clamped to 0, gets 255.
        Mix_SetPanning(channel, ear(side), ear(-side));
    }

    std::array<Voice, channelCount> voices_;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream_{nullptr, Mix_FreeMusic};
    Ref<Source> streamSource_;
};

/// Null without a device.
Device* device = nullptr;

}

void Source::play()
{
    // Comes before the checks, so a source without a clip falls silent too.
    stop();
    if (!clip || !isShown())
        return;

    // Real time counts long frames in full, as the sound does. Infinity keeps a loop playing until
    // `stop`.
    playsUntil_ = loops ? std::numeric_limits<double>::infinity() : clocks::realTime() + clip->seconds();
    if (device)
        device->play(*this, clip, loops);
}

void Source::playOneShot(const ClipRef& shot)
{
    if (!shot || !isShown())
        return;

    // A one-shot of 1 s over a clip with 3 s left does not shorten it, and a loop stays endless.
    playsUntil_ = std::max(playsUntil_, clocks::realTime() + shot->seconds());
    if (device)
        device->play(*this, shot, false);
}

void Source::stop()
{
    playsUntil_ = 0;
    if (device)
        device->stop(*this);
}

bool Source::isPlaying() const
{
    return clocks::realTime() < playsUntil_;
}

void Source::onDisable()
{
    stop();
}

void setListener(Vec3 position, Quat rotation)
{
    listenerPosition = position;
    listenerRotation = rotation;
}

void start()
{
    if (device || (host::isUnattended() && !std::getenv("SDL_AUDIODRIVER")))
        return;

    // On failure `device` stays null, and the game runs on in silence.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(sampleRate, AUDIO_S16SYS, 2, samplesPerBuffer) != 0) {
        logging::write(logging::Type::Warning, fmt::format("No sound device: {}", SDL_GetError()));
        return;
    }
    // The mixer opens with only 8 channels.
    Mix_AllocateChannels(channelCount);
    device = new Device;
    // `device` is null before the destructor runs, so a source stopped later in the shutdown skips
    // it.
    std::atexit([] { delete std::exchange(device, nullptr); });
}

void update()
{
    if (device)
        device->update();
}

}
