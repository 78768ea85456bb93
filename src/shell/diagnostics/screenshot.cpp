/*
 * Takes pictures of the screen or the main camera in a routine that is spread over several frames.
 * The public functions only choose the file name and how the picture is taken; `capture` does the
 * waiting, hiding, saving and opening for them all. `ScreenShot` starts the routine itself,
 * whereas `CaptureCamera` returns it to be run.
 */
#include "shell/diagnostics/screenshot.h"

#include "engine/core/date_time.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/system/host.h"
#include "match/controller.h"
#include "presentation/camera/cameras.h"
#include "shell/debug_log.h"

#include <algorithm>

namespace Game_GlobalFunc {
namespace {

/// `details` ends the log line.
Routine capture(std::string filename, bool showGUI, std::function<gfx::Picture()> takePicture, std::string details)
{
    // An absolute file name replaces the data folder here, by the rules of `std::filesystem`.
    const std::filesystem::path path = host::dataFolder() / filename;
    const Ref<gfx::Camera> overlay = Soccer::Object_GUI_Overlay_Camera;
    // Remembers whether the overlay was on, so that one already off is not switched on afterwards.
    const bool hidesOverlay = !showGUI && overlay && overlay->isEnabled();
    co_await Wait::nextFrame();

    if (hidesOverlay)
        overlay->setEnabled(false);
    co_await Wait::endOfFrame();

    const bool isSaved = takePicture().savePng(path);
    co_await Wait::nextFrame();

    // Comes before the check for failure, so a picture that could not be saved does not leave the
    // overlay hidden.
    if (hidesOverlay)
        overlay->setEnabled(true);
    if (!isSaved) {
        Debug_Log::Out(4, Debug_Log::RED, "Game_GlobalFunc.CaptureScreen: screenshot not saved, path = {}",
                       path.string());
        co_return;
    }
    Debug_Log::Out(3, "Game_GlobalFunc.CaptureScreen: screenshot taken, path = {}{}", path.string(), details);
    host::open(path);
}

}

void ScreenShot(bool showGUI, int superSize)
{
    std::string moment = DateTime::now().iso();
    // Colons are not allowed in file names on Windows. A time part "T18:30:05" becomes
    // "_18-30-05".
    std::ranges::replace(moment, 'T', '_');
    std::ranges::replace(moment, ':', '-');
    ScreenShot("Screenshot_" + moment + ".png", showGUI, superSize);
}

void ScreenShot(const std::string& filename, bool showGUI, int superSize)
{
    const std::string details = fmt::format(", showGUI = {}, superSize = {}", showGUI ? "True" : "False", superSize);
    Soccer::soccer->run(capture(
        filename, showGUI, [superSize] { return gfx::capture(superSize); }, details));
}

Routine CaptureCamera(std::string filename, bool showGUI, int resWidth, int resHeight)
{
    // Runs at the end of a later frame, so it holds the size by value and looks up the camera only
    // then. Without a camera the picture is black.
    const auto takePicture = [size = Size(resWidth, resHeight)] {
        gfx::Camera* camera = gfx::Camera::main();
        return camera ? gfx::capture(*camera, size) : gfx::Picture(size, colors::black);
    };
    return capture(std::move(filename), showGUI, takePicture, {});
}

}
