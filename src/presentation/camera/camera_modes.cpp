/*
 * Turns a mode number into one enabled match camera. SetCamera picks the number, switches all the
 * modes' cameras off, enables the right one for the orientation, and only then announces the
 * change, so that listeners find `Camera_Follow`, the bounds and `cameraDistance` up to date. The
 * table refers to the shared camera handles instead of copying them, so FindCameras must have
 * filled them before the first call.
 */
#include "presentation/camera/camera_modes.h"

#include "presentation/camera/camera_stances.h"
#include "presentation/camera/cameras.h"
#include "presentation/scenery/scenery.h"
#include "presentation/settings/draw_quality.h"
#include "shell/events.h"
#include "shell/football.h"
#include "shell/game.h"
#include "shell/globals/global_vars.h"
#include "shell/save/save_settings.h"

namespace GUI_OnSlider {
namespace {

using namespace Soccer;

struct Mode {
    Ref<gfx::Camera>& camera;
    /// The camera's own field of view, and what each orientation adds to it. Without one it is left alone.
    const float* fieldOfView;
    float inPortrait, inLandscape;
    /// For a mode that follows the ball: what is added to the pitch's rectangle to give the area it follows in.
    std::optional<Rect> followChange;
    /// Takes over in landscape.
    Ref<gfx::Camera>* landscapeCamera = nullptr;
};

// A row's place is its mode number, so reordering rows changes what a saved setting selects. Modes
// 4 and 5 share a camera and differ only in whether it follows the ball.
constexpr Mode modes[] = {
    {Object_Soccer_Camera, nullptr, 0, 0, {}, &Object_Soccer_Camera_Horizontal},
    {Camera_Follow_Behind_High, &Camera_Follow_Behind_High_fov_init, 10, -20, Rect{5, 15, -10, -30}},
    {Camera_Follow_Isometric, &Camera_Follow_Isometric_High_fov_init, 0, -20, Rect{10, 10, -20, -20}},
    {Camera_Follow_Overhead, nullptr, 0, 0, Rect{15, 25, -30, -50}, &Camera_Follow_Overhead_Horizontal},
    {Camera_Follow_Side, &Camera_Follow_Side_fov_init, 10, -25, Rect{-10, 0, -10, 0}},
    {Camera_Follow_Side, &Camera_Follow_Side_fov_init, 10, -25},
    {Camera_Follow_Behind, &Camera_Follow_Behind_fov_init, 10, -20, Rect{5, 10, -10, -20}},
    {Camera_Isometric, &Camera_Isometric_fov_init, 10, -30},
    {Camera_Side, &Camera_Side_fov_init, 10, -30},
    {Camera_Behind, &Camera_Behind_fov_init, 10, -30},
    {Camera_Corner, &Camera_Corner_fov_init, -20, -40},
    {Camera_World, &Camera_World_fov_init, 0, -20},
    {Camera_Follow_Retro, &Camera_Follow_Retro_fov_init, 0, -20, Rect{10, 15, -20, -30}},
};
static_assert(std::size(modes) == lastCameraMode + 1);

const Mode& modeOf(int number)
{
    // Any number outside 0 to 12 falls back to mode 0, so a bad saved value still gives a camera.
    return modes[number >= 0 && number <= lastCameraMode ? number : 0];
}

void switchAllOff()
{
    // Modes share cameras, so all of them go off before one comes on; the other order could switch
    // the chosen one off again.
    for (const Mode& mode : modes) {
        mode.camera->setEnabled(false);
        if (mode.landscapeCamera)
            (*mode.landscapeCamera)->setEnabled(false);
    }
    Camera_Penalty->setEnabled(false);
}

gfx::Camera& switchOn(const Mode& mode)
{
    const bool isPortrait = Game_GlobalVar::screenPortrait;
    gfx::Camera& camera = !isPortrait && mode.landscapeCamera ? **mode.landscapeCamera : *mode.camera;
    camera.setEnabled(true);
    if (auto* stances = camera.object().tryGet<Camera_Stances>())
        stances->fitTo(isPortrait);
    // Built from the noted starting value and not from the current one, so repeated changes do not
    // add up: mode 1 gets its start plus 10 in portrait and minus 20 in landscape.
    if (mode.fieldOfView)
        camera.fieldOfView = *mode.fieldOfView + (isPortrait ? mode.inPortrait : mode.inLandscape);
    if (Object_Soccer_Camera == &camera) {
        camera.orthographicSize =
            Game_GlobalFunc::is_iPhoneX() ? Object_Soccer_Camera_OrthoSize_iPhoneX : Object_Soccer_Camera_OrthoSize;
    }
    return camera;
}

}

void SetCamera(std::string_view, bool setDrawQuality)
{
    // An override of 0 counts too, and forces mode 0.
    const int number = Camera_Override >= 0 ? Camera_Override : saveSettings.setting_Camera;
    const Mode& mode = modeOf(number);
    switchAllOff();
    if (setDrawQuality) {
        Game_GlobalFunc::showStadium(true);
        SetDrawQuality();
    }

    Game_GlobalVar::Camera_Follow = mode.followChange.has_value();
    if (Game_GlobalVar::Camera_Follow)
        SetCameraBounds(number);
    // Measured after switchOn, which may move the camera into another stance. The labels size
    // their letters by this distance when the broadcast reaches them.
    cameraDistance = length(switchOn(mode).object().position());
    Event_Manager::Broadcast_CameraChanged();
}

void SetCameraBounds(int camera)
{
    const Rect change = modeOf(camera).followChange.value_or(Rect{});
    const Rect& pitch = Football::pitchBounds;
    // x and y move the near edges, while width and height must also make up for that move. Mode 1
    // adds 5 to x and takes 10 off the width, which brings both sides in by 5. A mode that does
    // not follow gets the whole pitch.
    Camera_Follow_Bounds = {pitch.x + change.x, pitch.y + change.y, pitch.width + change.width,
                            pitch.height + change.height};
}

}
