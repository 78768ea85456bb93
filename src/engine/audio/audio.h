#pragma once

#include "engine/core/maths.h"
#include "engine/core/objects/component.h"

#include <memory>
#include <string>

/// Sound. What is playing is kept by the game's clock, so it is the same with a device and without one.
namespace audio {

/// A recording among the assets, in a WAVE file. Its samples are read only when a device is to sound them.
class Clip;
using ClipRef = std::shared_ptr<Clip>;

/// The clip of an asset such as "sounds/post.wav". Throws `StartupError` when that is missing or no WAVE file.
ClipRef load(std::string_view asset);
float secondsOf(const Clip& clip);

/// Sounds clips from its object. It falls silent when it is no longer shown.
class Source : public Component {
public:
    ClipRef clip;
    /// From 0 to 1; a change is heard at once.
    float volume = 1;
    bool loops = false;
    /// Above 0, the sound is placed in the world: it fades beyond this distance from the listener, and pans.
    float fullVolumeDistance = 0;

    explicit Source(ClipRef ownClip = {}) : clip(std::move(ownClip)) {}

    /// Plays the source's own clip from its start, in place of all it was sounding.
    void play();
    /// Plays a clip once, over whatever else is sounding.
    void playOneShot(const ClipRef& shot);
    void stop();
    /// True also during a one-shot.
    bool isPlaying() const;

    void onDisable() override;

private:
    double playsUntil_ = 0;
};

/// Says from where placed sounds are heard.
void setListener(Vec3 position, Quat rotation);

/// Opens the sound device. An unattended run has one only when SDL_AUDIODRIVER names it; without one, all is silent.
void start();
/// The frame's work: brings the device's volumes up to date.
void update();

}
