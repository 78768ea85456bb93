/*
 * Creates the objects for diagnostics and the game's shell, and sets up all sound from a table and
 * two lists of clips. Each row of the table becomes a child of "SoundFX" with a source of its own,
 * while the kicks and the music are handed to `AudioManager` as lists.
 */
#include "scene/shell.h"

#include "engine/core/objects/stage.h"
#include "shell/audio_manager.h"
#include "shell/diagnostics/log_file.h"
#include "shell/diagnostics/read_outs.h"
#include "shell/game.h"
#include "shell/game_quality.h"

namespace scene {
namespace {

struct Effect {
    // The name of the child object, which may differ from that of the file: "GUI_click" plays
    // sounds/click.wav.
    std::string_view object;
    std::string_view sound;
    float volume;
    float fullVolumeDistance = 0; ///< 0: heard alike from everywhere.
};

// The mix. Every clip peaks near full scale; these leave room for the shot, the net, the crowd and the music at once.
constexpr Effect effects[] = {
    {"Kick", "kick_1", 0.42f},
    {"Propeller", "propeller", 0.12f, 20},
    {"Fire", "fire", 0.16f, 45},
    {"Cheer", "cheer", 0.4f},
    {"Slide", "slide", 0.15f},
    {"Post", "post", 0.34f},
    {"Swish", "swish", 0.26f},
    {"Ground", "ground", 0.2f},
    {"Flesh", "flesh", 0.28f},
    {"GUI_Whistle_short", "whistle_short", 0.13f},
    {"GUI_Whistle_long", "whistle_long", 0.14f},
    {"GUI_TickTock", "tick_tock", 0.14f},
    {"GUI_purchase", "purchase", 0.26f},
    {"GUI_appear", "appear", 0.12f},
    {"GUI_disappear", "disappear", 0.12f},
    {"GUI_click", "click", 0.2f},
    {"GUI_drink", "drink", 0.26f},
    {"GUI_no", "no", 0.2f},
};

// Keeps the order of the names and returns one clip for each, so `front()` is valid on the result
// for a single name.
std::vector<audio::ClipRef> clipsOf(std::initializer_list<std::string_view> names)
{
    std::vector<audio::ClipRef> clips;
    for (const std::string_view name : names)
        clips.push_back(audio::load(fmt::format("sounds/{}.wav", name)));
    return clips;
}

}

void authorShell()
{
    Object& debug = stage::create("Debug");
    debug.add<Debug_LogToTextFile>();
    debug.add<Debug_script::ReadOuts>();

    Object& game = stage::create("Game");
    game.add<Game::Controller>();
    game.add<Game_Quality>();
}

void authorSound()
{
    Object& soundFX = stage::create("SoundFX");
    for (const Effect& effect : effects) {
        auto& source = soundFX.addChild(std::string(effect.object)).add<audio::Source>(clipsOf({effect.sound}).front());
        source.volume = effect.volume;
        source.fullVolumeDistance = effect.fullVolumeDistance;
    }
    // Belongs to the class and not to an instance, so it can be filled before the manager exists.
    AudioManager::soundFX_kick_array = clipsOf({"kick_1", "kick_2", "kick_3", "kick_4", "kick_5"});

    Object& object = stage::create("AudioManager");
    auto& manager = object.add<AudioManager>();
    // The music plays from the manager's own object, apart from the effects.
    manager.music = object.add<audio::Source>();
    manager.musicArray = clipsOf({"island_morning", "warm_up", "ferry_home", "floodlights"});
    manager.music_maxVol = 0.18f;
}

}
