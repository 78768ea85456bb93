/*
 * Builds a stage from the game's sound objects and one plane, then steps simulated frames to check
 * when effects and music sound. The tests read AudioManager's static sources and the music source
 * of the manager found on the stage. They switch sound off through the shared
 * Soccer::saveSettings, and a frame has to run before the change takes effect.
 */
#include "engine/core/frame.h"
#include "engine/core/objects/stage.h"
#include "engine/core/random.h"
#include "engine/system/runtime.h"
#include "scene/shell.h"
#include "shell/audio_manager.h"
#include "shell/save/save_settings.h"

#include <gtest/gtest.h>

namespace {

class Audio : public testing::Test {
protected:
    void SetUp() override
    {
        runtime::start();
        stage::build([] {
            scene::authorSound();
            stage::create("Plane").addChild("Vehicle_Plane_Propellor_Yellow").setPosition({5, 40, 0});
        });
        manager = stage::find<AudioManager>("AudioManager");
        frame::run();
    }

    Ref<AudioManager> manager;
};

TEST_F(Audio, AnEffectIsNotRestartedWhileItSounds)
{
    const AudioManager::Source& cheer = AudioManager::soundFX_cheer;
    AudioManager::playSound(cheer);
    frame::runFor(audio::secondsOf(*cheer->clip) - 0.2f);
    EXPECT_TRUE(cheer->isPlaying());

    AudioManager::playSound(cheer);
    // The first play had 0.2 seconds left, so after 0.4 it is over; had the second call restarted
    // the clip, it would still be sounding.
    frame::runFor(0.4f);
    EXPECT_FALSE(cheer->isPlaying());
}

TEST_F(Audio, SwitchingEffectsOffStopsLoopsAndRefusesNewSounds)
{
    AudioManager::playSoundLooping(AudioManager::soundFX_GUI_tickTock);
    frame::runFor(5);
    EXPECT_TRUE(AudioManager::soundFX_GUI_tickTock->isPlaying() && AudioManager::soundFX_propeller->isPlaying());
    EXPECT_EQ(AudioManager::soundFX_propeller->object().position(), Vec3(5, 40, 0));

    Soccer::saveSettings.setting_SoundFX = false;
    frame::run();
    AudioManager::playSound(AudioManager::soundFX_post);
    AudioManager::playSoundFromArray(AudioManager::soundFX_kick, AudioManager::soundFX_kick_array);
    for (const Ref<audio::Source>& source : stage::find("SoundFX")->getAllBelow<audio::Source>())
        EXPECT_FALSE(source->isPlaying()) << source->object().name;
}

TEST_F(Audio, MusicFadesInAndOutAndGoesOnWithoutUsingTheGamesDraws)
{
    rng::setSource([] {
        ADD_FAILURE() << "sound must not change a seeded run";
        return 0.0;
    });
    const audio::Source& music = *manager->music;
    frame::runFor(1);
    EXPECT_NEAR(music.volume / manager->music_maxVol, 0.5, 0.05);
    // This stops 3 seconds before the clip's end, still at full volume. Another 2.9 seconds leave
    // 0.1 of the clip, nearly silent, and 3 more reach 2.9 seconds into the repeat, at full volume
    // again.
    frame::runFor(audio::secondsOf(*music.clip) - 4);
    EXPECT_EQ(music.volume, manager->music_maxVol);
    frame::runFor(2.9f);
    EXPECT_NEAR(music.volume / manager->music_maxVol, 0, 0.1);
    frame::runFor(3);
    EXPECT_EQ(music.volume, manager->music_maxVol);

    Soccer::saveSettings.setting_Music = false;
    frame::run();
    EXPECT_FALSE(music.isPlaying());
}

}
