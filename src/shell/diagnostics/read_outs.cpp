/*
 * Writes the debug figures into labels that are looked up once, when the component is created. The
 * figures come from globals, the host and the main camera, and are formatted afresh on each update
 * while debug mode is on. Only the smoothed frame time is carried from one frame to the next.
 */
#include "shell/diagnostics/read_outs.h"

#include "engine/core/clocks.h"
#include "engine/core/objects/stage.h"
#include "engine/render/camera.h"
#include "engine/system/host.h"
#include "engine/ui/graphics/text.h"
#include "match/gestures/game_controls.h"
#include "shell/debug_log.h"
#include "shell/globals/global_vars.h"
#include "shell/save/save_data.h"
#include "shell/save/save_settings.h"

using namespace Game_GlobalVar;

namespace Debug_script {
namespace {

// Keeps the fraction: 1,572,864 bytes give 1.5. The system's memory already comes in megabytes and
// skips this.
double megabytes(std::size_t bytes)
{
    return static_cast<double>(bytes) / (1 << 20);
}

}

void ReadOuts::onCreate()
{
    build_text = stage::find<ui::Text>("Build_Text");
    frameRate_text = stage::find<ui::Text>("FrameRate_Text");
    quality_text = stage::find<ui::Text>("Quality_Text");
    camera_text = stage::find<ui::Text>("Camera_Text");
    screen_text = stage::find<ui::Text>("Screen_Text");
    memory_text = stage::find<ui::Text>("Memory_Text");
    power_text = stage::find<ui::Text>("Power_Text");
}

void ReadOuts::start()
{
    gameDirectory = host::dataFolder();
    Debug_Log::Out(4, Debug_Log::GREEN, "Debug_script.Start: Game_GlobalVar.gameDirectory = {}", gameDirectory);
}

void ReadOuts::update()
{
    if (!debug)
        return;

    // Kick power needs only `debug`. While `debugInfo` is off the other labels keep their last
    // text and the smoothing stands still.
    if (debugInfo)
        showFigures();
    power_text->text = fmt::format("Kick Power: {}", Game_Controls::ballKickPower);
}

void ReadOuts::showFigures()
{
    constexpr float smoothing = 0.1f;
    // Moves a tenth of the way to the newest frame time. From a steady 1/60 s, a single frame of
    // 0.1 s gives 0.025 s, which reads as 40 fps instead of 10.
    deltaTime += (clocks::frameTime() - deltaTime) * smoothing;
    frameRate = 1 / deltaTime;

    const gfx::Camera* camera = gfx::Camera::main();
    build_text->text = "Build Date: " + Build_Date::buildDateFile();
    frameRate_text->text = fmt::format(" ({:.0f} fps)", frameRate);
    quality_text->text = fmt::format("Quality: {}", Soccer::saveSettings.setting_DrawQuality);
    camera_text->text = "Camera: " + (camera ? camera->object().name : "");
    screen_text->text = fmt::format("Screen DPI: {}, width: {}, height: {} screen size: {}inches", screenDPI,
                                    screenWidth, screenHeight, screenSize_inches);
    memory_text->text =
        fmt::format("Heap: {:.2f} MB, resident: {:.2f} MB, system: {} MB", megabytes(host::heapBytesInUse()),
                    megabytes(host::residentBytes()), host::systemMemoryMegabytes());
}

}
