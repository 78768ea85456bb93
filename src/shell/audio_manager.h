#pragma once

#include "engine/audio/audio.h"

#include <vector>

/// Plays the music and holds a source for each sound effect: `AudioManager::playSound(AudioManager::soundFX_cheer)`.
/// Effects sound only while the settings allow them. An empty source, as in a test without a scene, is ignored.
class AudioManager : public Component {
public:
    using Source = Ref<audio::Source>;

    static inline Source soundFX_kick, soundFX_propeller, soundFX_fire, soundFX_cheer, soundFX_slide, soundFX_post,
        soundFX_swish, soundFX_ground, soundFX_flesh;
    static inline Source soundFX_GUI_whistle_short, soundFX_GUI_whistle_long, soundFX_GUI_tickTock,
        soundFX_GUI_purchase, soundFX_GUI_appear, soundFX_GUI_disappear, soundFX_GUI_click, soundFX_GUI_drink,
        soundFX_GUI_no;
    /// The kicks, and which of them was heard last.
    static inline std::vector<audio::ClipRef> soundFX_kick_array;
    static inline int soundFX_kick_index = 0;

    Source music;
    std::vector<audio::ClipRef> musicArray;
    float music_maxVol = 0.1f;
    float music_fadeIn = 2;
    float music_fadeOut = 2;

    /// Plays a source's clip once, unless it is sounding already.
    static void playSound(const Source& sfx);
    static void playSoundLooping(const Source& sfx);
    static void stopSoundLooping(const Source& sfx);
    /// Plays one of the clips at random, over whatever the source is sounding.
    static void playSoundFromArray(const Source& sfx, const std::vector<audio::ClipRef>& array);

    void start() override;
    void update() override;

private:
    void updateMusic();
    void startNextTrack();
    void stopMusic();

    Ref<Object> plane_propeller;
    int musicIndex = 0;
    bool music_isFadingIn = false;
    float music_Timer = 0;
};
