/*
 * Keeps the global screen measures current and opens the current screen again when the display
 * turns. Creation records the starting and reference sizes; each update then compares the display
 * with the stored values and acts only on a difference. A turn goes out as an event and comes back
 * to the handler that `onEnable` subscribed. Posted game states are stored through the listener
 * added in `start`.
 */
#include "shell/game.h"

#include "engine/core/objects/stage.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/system/screen.h"
#include "engine/text/font.h"
#include "engine/ui/canvas.h"
#include "presentation/camera/camera_modes.h"
#include "presentation/camera/cameras.h"
#include "screens/career/achievements_screen.h"
#include "screens/career/fixtures_screen.h"
#include "screens/career/table_screen.h"
#include "screens/gui_manager.h"
#include "screens/squad/player_card.h"
#include "screens/squad/ratings_screen.h"
#include "screens/squad/squad_screen.h"
#include "screens/squad/transfers_screen.h"
#include "shell/debug_log.h"
#include "shell/events.h"
#include "shell/game_state.h"
#include "shell/globals/game_settings.h"
#include "shell/globals/global_fonts.h"
#include "shell/globals/global_vars.h"

using namespace Game_GlobalVar;

namespace Game {
namespace {

float ratioOf(int height, int width)
{
    // Both sides are converted before dividing, since whole numbers would drop the fraction: 1280
    // by 720 gives 1.78, not 1.
    return static_cast<float>(height) / static_cast<float>(width);
}

void trackSize()
{
    const Size size = screen::size();
    if (size == Size(screenWidth, screenHeight))
        return;

    screenWidth = size.x;
    screenHeight = size.y;
    screenHeightWidth_Ratio = ratioOf(screenHeight, screenWidth);
    // A new size also leaves the tactics view: its camera, if there is one, goes off together with
    // the flag that says the pitch is showing.
    if (Soccer::Object_GUI_Tactics_Camera)
        Soccer::Object_GUI_Tactics_Camera->setEnabled(false);
    GUI_Manager::gui_Screen_showingPitch = false;
}

void trackOrientation()
{
    // A square screen counts as portrait. This reads the size that `trackSize` has just stored, so
    // it must run after it.
    screenPortrait = screenHeight >= screenWidth;
    // The exchange stores the new orientation while comparing the old one, so a turn is broadcast
    // once and not on every frame.
    if (std::exchange(screenPortrait_prev, screenPortrait) != screenPortrait)
        Event_Manager::Broadcast_ScreenOrientationChanged();
}

// Swipes divide by the size in inches, so it is worked out from the default density too.
void trackDensity()
{
    // When the display reports no density, the last known one stays in use, and the default serves
    // only while there is none.
    const float assumed = screenDPI > 0 ? screenDPI : Game_Settings::Screen_DPI_Default;
    const float density = screen::density() > 0 ? screen::density() : assumed;
    if (std::exchange(screenDPI, density) == density)
        return;

    // The inches come from the size at creation, so a later resize leaves them alone. At a density
    // of 300, 720 by 1280 pixels make 2.4 by 4.27 inches, a diagonal of about 4.9.
    screenWidth_inches = static_cast<float>(screenWidth_init) / screenDPI;
    screenHeight_inches = static_cast<float>(screenHeight_init) / screenDPI;
    screenSize_inches = length(Vec2(screenWidth_inches, screenHeight_inches));
    Debug_Log::Out(3, Debug_Log::GREEN,
                   "Game.Update: Game_GlobalVar.screenSize_inches = {}, Game_GlobalVar.screenDPI = {}, "
                   "Game_GlobalVar.screenWidth_inches = {}, Game_GlobalVar.screenHeight_inches = {}, "
                   "Game_GlobalVar.screenWidth_init = {}, Game_GlobalVar.screenHeight = {}, "
                   "Game_GlobalVar.screenWidth = {}, Game_GlobalVar.screenHeight = {}, screenHeightWidth_Ratio = {}, "
                   "Game_GlobalVar.screenHeightWidth_Ratio_ref = {}, Game_GlobalVar.screenWidth_ref = {}, "
                   "Game_GlobalVar.screenHeight_ref = {}",
                   screenSize_inches, screenDPI, screenWidth_inches, screenHeight_inches, screenWidth_init,
                   screenHeight, screenWidth, screenHeight, screenHeightWidth_Ratio, screenHeightWidth_Ratio_ref,
                   screenWidth_ref, screenHeight_ref);
}

}

void Controller::onCreate()
{
    Game_GlobalFunc::CheckDevice();
    Debug_Log::Out(4, Debug_Log::GREEN, "Game.Create: device = {}", device);
    // Taken once, before the first update, because `trackDensity` divides these by the density.
    screenWidth_init = screen::size().x;
    screenHeight_init = screen::size().y;

    const Ref<ui::Canvas> overlay = stage::find<ui::Canvas>("GUI_Overlay");
    const Size reference = overlay ? overlay->referenceSize : ui::Canvas::usualReference;
    screenWidth_ref = reference.x;
    screenHeight_ref = reference.y;
    screenHeightWidth_Ratio_ref = ratioOf(screenHeight_ref, screenWidth_ref);
    game = this;
}

void Controller::onEnable()
{
    Event_Manager::ScreenOrientationChanged.subscribe(this, OnScreenOrientationChanged);
}

void Controller::start()
{
    screen::setVerticalSyncCount(0);
    screen::setTargetFrameRate(frameRate_target);
    Debug_Log::Out(3, Debug_Log::GREEN, "Game.Start: target frame rate = {}, vertical sync count = {}",
                   screen::targetFrameRate(), screen::verticalSyncCount());

    // The camera's height stands in for its distance, which measures the view at height zero for a
    // camera looking straight down. Without a main camera the stored size stays as it was.
    if (const gfx::Camera* camera = gfx::Camera::main())
        Game_GlobalFunc::calcCameraFrustumSize(camera->object().position().y, camera->fieldOfView, camera->aspect());
    font = fonts::standard();
    Game_NotificationsManager::AddListener(OnNotification);
}

void Controller::update()
{
    trackSize();
    trackOrientation();
    trackDensity();
    qualityLevel = gfx::qualityLevel();
}

void Controller::onDisable()
{
    Event_Manager::ScreenOrientationChanged.unsubscribe(this);
    // Empties the whole list, not just the listener added in `start`.
    Game_NotificationsManager::ClearListeners();
}

void OnScreenOrientationChanged()
{
    // The camera is set before the screen is opened again. States outside the switch get only this
    // call.
    GUI_OnSlider::SetCamera("Game.OnScreenOrientationChanged", true);
    switch (currentGameState) {
    case g_GameState::SQUAD: GUI_Manager::screen_Squad(); break;
    case g_GameState::PLAYER: GUI_Manager::screen_Player(); break;
    case g_GameState::TRANSFER: GUI_Manager::screen_Transfers(); break;
    case g_GameState::RATINGS: GUI_Manager::screen_Squad_Ratings(false); break;
    case g_GameState::FIXTURES: GUI_Manager::screen_Fixtures(0, false); break;
    case g_GameState::TABLE: GUI_Manager::screen_Table(); break;
    case g_GameState::ACHIEVEMENT: GUI_Manager::screen_Achievement(); break;
    default: break;
    }
}

}

namespace Game_GlobalFunc {

void CheckDevice()
{
    device = g_Device::ANDROID;
}

void calcCameraFrustumSize(float distance, float cameraFOV, float cameraAspect)
{
    // Rounds away from zero to an even whole number: 11.5 is halved to 5.75, raised to 6 and
    // doubled to 12, and -11.5 gives -12.
    const auto outToEven = [](float size) { return maths::ceilToInt(std::abs(size) * 0.5f) * (size < 0 ? -2 : 2); };
    // The field of view is the vertical angle in degrees. At distance 10 and 60 degrees the height
    // is 11.55, stored as 12; with an aspect of 0.5 the width comes from the unrounded height,
    // 5.77, and is stored as 6.
    const float height = 2 * distance * std::tan(cameraFOV * 0.5f * maths::degreesToRadians);
    frustumWidth = outToEven(height * cameraAspect);
    frustumHeight = outToEven(height);
    Debug_Log::Out(
        3,
        "Game_GlobalFunc.calcCameraFrustumSize: Frustum distance = {}, FOV = {}, aspect = {}, height = {}, width = {}",
        distance, cameraFOV, cameraAspect, frustumHeight, frustumWidth);
}

bool is_iPhoneX()
{
    // Matches only upright, where the ratio is about 2.17; on its side it is about 0.46.
    return screenHeightWidth_Ratio > 2 && screenHeight == 2436 && screenWidth == 1125;
}

}
