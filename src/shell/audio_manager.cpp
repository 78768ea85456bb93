/*
 * Keeps the background music going from one random track to the next with fades, and plays effects
 * through shared static sources that start looks up in the scene. The static play calls check the
 * sound setting themselves, so callers need not. Each update runs the music, moves the listener to
 * the main camera and then refreshes the loops tied to objects, which follow the propeller and a
 * burning player.
 */
#include "shell/audio_manager.h"

#include "ai/player.h"
#include "engine/core/clocks.h"
#include "engine/core/date_time.h"
#include "engine/core/objects/stage.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "match/match.h"
#include "shell/save/save_settings.h"

namespace {

/// Sound draws apart from the game, so that a seeded run plays the same match with sound on or off.
int drawIndex(std::size_t count)
{
    // Seeded from the clock on the first draw and kept for the rest of the run. Both callers rule
    // out an empty list before they ask for an index.
    static rng::Stream draws(std::hash<std::string>()(DateTime::now().iso()));
    return draws.whole(0, static_cast<int>(count));
}

bool mayPlay(const AudioManager::Source& sfx)
{
    return sfx && Soccer::saveSettings.setting_SoundFX;
}

bool isBurning(const Ref<Player>& player)
{
    return player && player->particle_fire && player->particle_fire->isPlaying();
}

/// The footballer whose fire trail is heard, if any.
Ref<Player> burningPlayer()
{
    if (!Soccer::matchCurrent)
        return {};
    // The player in possession comes first; the controlled one is heard only if the former is not
    // burning.
    if (isBurning(Soccer::matchCurrent->playerInPossession))
        return Soccer::matchCurrent->playerInPossession;
    return isBurning(Soccer::matchCurrent->playerControl) ? Soccer::matchCurrent->playerControl : nullptr;
}

/// Keeps a loop sounding at an object, or silent without one.
void loopAt(const AudioManager::Source& sfx, const Object* place)
{
    // Also reached when effects are switched off in mid-loop, which is what silences a loop
    // already running.
    if (!place || !mayPlay(sfx)) {
        AudioManager::stopSoundLooping(sfx);
        return;
    }
    // The source is moved on every call, even while it sounds, so the loop follows a moving
    // object.
    sfx->object().setPosition(place->position());
    AudioManager::playSoundLooping(sfx);
}

}

void AudioManager::playSound(const Source& sfx)
{
    if (mayPlay(sfx) && !sfx->isPlaying())
        sfx->playOneShot(sfx->clip);
}

void AudioManager::playSoundLooping(const Source& sfx)
{
    if (mayPlay(sfx) && !sfx->isPlaying()) {
        sfx->loops = true;
        sfx->play();
    }
}

void AudioManager::stopSoundLooping(const Source& sfx)
{
    // The setting is not asked here: a loop must still be stoppable once effects are off.
    if (sfx && sfx->isPlaying())
        sfx->stop();
}

void AudioManager::playSoundFromArray(const Source& sfx, const std::vector<audio::ClipRef>& array)
{
    if (!mayPlay(sfx) || array.empty())
        return;

    soundFX_kick_index = drawIndex(array.size());
    // The chosen clip stays on the source, so a later playSound on it repeats this one.
    sfx->clip = array[soundFX_kick_index];
    sfx->playOneShot(sfx->clip);
}

void AudioManager::start()
{
    music->volume = music_maxVol;

    // The pairs hold references, so the loop below fills the static members themselves.
    const std::pair<Source&, std::string_view> effects[] = {
        {soundFX_kick, "Kick"},
        {soundFX_propeller, "Propeller"},
        {soundFX_fire, "Fire"},
        {soundFX_cheer, "Cheer"},
        {soundFX_slide, "Slide"},
        {soundFX_post, "Post"},
        {soundFX_swish, "Swish"},
        {soundFX_ground, "Ground"},
        {soundFX_flesh, "Flesh"},
        {soundFX_GUI_whistle_short, "GUI_Whistle_short"},
        {soundFX_GUI_whistle_long, "GUI_Whistle_long"},
        {soundFX_GUI_tickTock, "GUI_TickTock"},
        {soundFX_GUI_purchase, "GUI_purchase"},
        {soundFX_GUI_appear, "GUI_appear"},
        {soundFX_GUI_disappear, "GUI_disappear"},
        {soundFX_GUI_click, "GUI_click"},
        {soundFX_GUI_drink, "GUI_drink"},
        {soundFX_GUI_no, "GUI_no"},
    };
    const Ref<Object> soundFX = stage::find("SoundFX");
    for (const auto& [source, name] : effects)
        source = stage::findIn<audio::Source>(*soundFX, name);

    // The lower draw qualities switch the moving scenery off, perhaps before this runs.
    constexpr std::string_view propellerName = "Vehicle_Plane_Propellor_Yellow";
    for (const Object* root : stage::roots()) {
        // The first root that has a propeller wins. If none has, the reference stays empty and
        // loopAt keeps that loop silent.
        if (!plane_propeller)
            plane_propeller = root->tryDescendant(propellerName);
    }
}

void AudioManager::update()
{
    if (Soccer::saveSettings.setting_Music)
        updateMusic();
    else
        stopMusic();

    if (const gfx::Camera* camera = gfx::Camera::main())
        audio::setListener(camera->object().position(), camera->object().rotation());

    const Ref<Player> burning = burningPlayer();
    loopAt(soundFX_propeller, plane_propeller.get());
    loopAt(soundFX_fire, burning ? &burning->object() : nullptr);
    // This loop is tied to no object and so passes through no loopAt call; turning effects off has
    // to stop it here.
    if (!Soccer::saveSettings.setting_SoundFX)
        stopSoundLooping(soundFX_GUI_tickTock);
}

void AudioManager::updateMusic()
{
    if (music->isPlaying())
        music_Timer += clocks::frameTime();
    else if (!musicArray.empty())
        startNextTrack();

    // With a fade of 2 seconds, a 60-second track begins to fade once the timer passes 58.
    if (music->isPlaying() && music_Timer > audio::secondsOf(*music->clip) - music_fadeOut)
        music_isFadingIn = false;

    // The step is scaled to the frame, so a full fade lasts its set time at any frame rate: 0.1 /
    // 2 * 0.02 moves the volume by 0.001 in a 20 ms frame.
    const float step = music_maxVol / (music_isFadingIn ? music_fadeIn : music_fadeOut) * clocks::frameTime();
    music->volume = maths::moveTowards(music->volume, music_isFadingIn ? music_maxVol : 0, step);
}

void AudioManager::startNextTrack()
{
    musicIndex = drawIndex(musicArray.size());
    music->clip = musicArray[musicIndex];
    // Silent before it plays, so that the fade-in starts from nothing.
    music->volume = 0;
    music->play();
    music_isFadingIn = true;
    music_Timer = 0;
}

void AudioManager::stopMusic()
{
    // Switching music on again finds nothing playing, so updateMusic draws a new track.
    if (music->isPlaying())
        music->stop();
}
