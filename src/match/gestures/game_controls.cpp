/*
 * Turns the pointer and keys into the gesture flags, the picked objects and the swipe that the
 * match reads. A press starts a new swipe, each held frame adds a point to its path, and the
 * release makes it a swipe or a tap. The results are left in globals and in `gestureSwipe`, and
 * the tap, swipe and flick flags last for one update only.
 */
#include "match/gestures/game_controls.h"

#include "engine/core/clocks.h"
#include "engine/core/objects/stage.h"
#include "engine/input/input.h"
#include "match/ball/ball.h"
#include "match/gestures/back_key.h"
#include "match/match.h"
#include "menus/tutorial/tutorial.h"
#include "menus/widgets/message_bottom.h"
#include "presentation/camera/cameras.h"
#include "shell/debug_log.h"
#include "shell/diagnostics/debug_keys.h"
#include "shell/diagnostics/screenshot.h"
#include "shell/globals/game_settings.h"
#include "shell/globals/global_colors.h"
#include "shell/globals/global_vars.h"
#include "shell/helpers/geometry.h"
#include "shell/texts/strings.h"
#include "squad/team.h"

namespace Game_Controls {
namespace {

namespace global = Game_GlobalVar;
using Game_GlobalFunc::CheckRayPosition;
using input::Key;

/// A swipe quicker than this is a flick, too short to aim by.
constexpr float flickSeconds = 0.1f;
/// A pointer that rests this long is a hold.
constexpr float holdSeconds = 0.75f;
// The largest bow, to either side, that a swipe can have.
constexpr float greatestBow = 20;

/// Empty when nothing solid lies under that pixel.
Ref<Object> objectAt(Vec2 pixel)
{
    // The tactics board's camera goes first while it is on, since what is touched then lies on the
    // board. With no camera at all, nothing is hit.
    gfx::Camera* board = Soccer::Object_GUI_Tactics_Camera.get();
    const gfx::Camera* camera = board && board->isEnabled() ? board : gfx::Camera::main();
    const auto hit = camera ? physics::raycast(camera->screenRay(pixel)) : std::nullopt;
    return hit ? &hit->collider->object() : nullptr;
}

// Each point is compared with the damped value, so the bow that counts is the one late in the stroke.
float measureBow(const std::vector<Vec3>& path)
{
    // The path must hold at least one point, which `handleSwipe` checks.
    const Vec3 stroke = path.back() - path.front();
    if (!CheckRayPosition(stroke))
        return 0;

    float bow = 0;
    for (const Vec3& point : path) {
        // The cross product with a unit stroke is the point's signed distance from the straight
        // line. For a stroke from (0, 0) to (0, 10), the point (2, 5) gives -2.
        const float offLine = cross(maths::normalized(stroke), point - path.front()).z;
        if (std::abs(offLine) <= std::abs(bow))
            continue;
        // Makes the sign tell the side of the screen and not the direction of the stroke. A point
        // 2 to the right gives -2 on an upward stroke and +2 on a downward one, but the bow is
        // negative in both.
        const float sign = (offLine >= 0) == (point.y >= path.front().y) ? 1 : -1;
        bow = sign * std::min(std::abs(offLine) * Game_Settings::BallCurlDampen, greatestBow);
    }
    return bow;
}

void warnOfFlick()
{
    Debug_Log::Out(3, "Game_Controls.handleSwipe: gestureSwipe.time = {}", gestureSwipe.time);
    const Match* match = Soccer::matchCurrent.get();
    // The hint is shown only when the user's side has the ball; the flick is flagged either way.
    if (match && match->playerInPossession && match->teamInPossession == Soccer::teamPlayer)
        GUIMessage_Bottom_Script::addMessage(Strings::getString("S_Message_Flick"), 3, false, false, global::ColorNo,
                                             global::ColorDefault);
    global::gestureFlick = true;
    Tutorial_Manager::tutorialStart_NoFlick(false);
}

void timeHold()
{
    const input::Pointer& pointer = input::pointer();
    // Cleared at both ends of a touch, so the time of one never counts towards the next.
    if (pointer.pressed || pointer.released) {
        global::mouseDown_time = 0;
        global::gestureHold = false;
    }
    if (pointer.held)
        global::mouseDown_time += clocks::frameTime();
}

bool isDebuggingPitch()
{
    return global::debug && global::currentGameState == g_GameState::GAME;
}

float axis(Key less, Key more)
{
    // Gives -1, 0 or 1; two opposite keys held together cancel out.
    return static_cast<float>(input::isHeld(more) - input::isHeld(less));
}

}

bool TestMouseDown()
{
    const input::Pointer& pointer = input::pointer();
    // Overwritten at every call: without a press in this frame the position is zero, which the
    // callers test with `CheckRayPosition`.
    global::mouse_Pos_init = pointer.pressed ? pointer.position : Vec2();
    return pointer.pressed;
}

bool TestMousePressed()
{
    const input::Pointer& pointer = input::pointer();
    global::mouse_Pos = pointer.released ? pointer.position : Vec2();
    return pointer.released;
}

bool TestMouseDrag()
{
    return input::pointer().held;
}

void clearPrevSwipe(bool clearBendForce)
{
    lastSwipeIsKick = false;
    // Without a recorded path the curl forces are left as they are.
    if (gestureSwipe.touches.empty())
        return;

    gestureSwipe.touches.clear();
    Ball::curl_total_force = 0;
    // A caller can drop the path and still keep the bend.
    if (clearBendForce)
        Ball::curl_bend_force = 0;
}

void beginCurl()
{
    // A finger that went down while the last pass was still rolling has measured that pass's flight.
    lastSwipeIsKick = true;
    // The measurements of the flight start afresh, but the path and its bow stay, since they
    // belong to the kick now beginning.
    gestureSwipe.ball_velocity_init = {};
    gestureSwipe.distance = gestureSwipe.distance_end = 0;
    gestureSwipe.force_init = gestureSwipe.force_halfway = false;
    Ball::curl_total_force = Ball::curl_bend_force = 0;
}

void Controller::update()
{
    // Must come before the calls below, which set these flags again. The swipe is judged before
    // `UpdateControlGame`, because the tap depends on `m_couldbeswipe`.
    global::gestureTap = global::gestureSwipe = global::gestureFlick = false;
    UpdateWindowsInput();
    UpdateControlGame();
    UpdateScrollAndZoom();
}

void Controller::UpdateWindowsInput()
{
    const input::Pointer& pointer = input::pointer();
    if (pointer.pressed)
        initSwipe();

    if (pointer.held) {
        const Vec2 moved = glm::abs(pointer.position - m_touchStart);
        // Judged anew each frame from where the touch began, so a finger that returns there before
        // lifting makes a tap and not a swipe.
        m_couldbeswipe = moved.x >= comfortZone_x || moved.y >= comfortZone_y;
        // The time is the one counted up to the previous frame, as `timeHold` runs later in the
        // update. Once set, the hold lasts until the pointer is released or pressed again, even if
        // it moves.
        if (!m_couldbeswipe && global::mouseDown_time >= holdSeconds)
            global::gestureHold = true;

        std::vector<Vec3>& path = gestureSwipe.touches;
        path.emplace_back(Game_GlobalFunc::AngleRotate(pointer.position), 0);
        // The power follows the straight distance between the ends, not the length of the path,
        // and so needs two points.
        if (path.size() > 1)
            ballKickPower = Ball::flickPower(distance(path.front(), path.back()), 1);
    }

    if (pointer.released && m_couldbeswipe)
        handleSwipe();
}

void Controller::UpdateControlGame()
{
    timeHold();
    if (TestMouseDown() && CheckRayPosition(global::mouse_Pos_init)) {
        // A press on nothing keeps the earlier selection. A press on an object forgets the last
        // release's object, so the two always belong to the same touch or the second is empty.
        if (const Ref<Object> picked = objectAt(global::mouse_Pos_init)) {
            global::selectedObject_init = picked;
            global::selectedObject = nullptr;
        }
    }
    if (TestMousePressed() && CheckRayPosition(global::mouse_Pos)) {
        if (const Ref<Object> picked = objectAt(global::mouse_Pos))
            global::selectedObject = picked;
        // A tap counts even where no object lies under it.
        global::gestureTap = !m_couldbeswipe;
    }

    if (input::wasPressed(Key::Space) && isDebuggingPitch())
        global::gameDebugPaused = global::gamePaused ? 2 : 1;
    if (input::wasReleased(Key::Escape))
        Soccer::BackButton();
    if (input::wasReleased(Key::PrintScreen))
        Game_GlobalFunc::ScreenShot(true, 2);
    Debug_script::Debug_Keys();
}

void Controller::UpdateScrollAndZoom()
{
    constexpr float unitsPerSecond = 10;
    if (!isDebuggingPitch() || global::network || !gfx::Camera::main())
        return;

    // Page Down wins over Page Up when both are held, unlike the arrow keys, which cancel out.
    const Vec3 steer{axis(Key::Left, Key::Right), axis(Key::Down, Key::Up),
                     input::isHeld(Key::PageDown) ? 1 : axis(Key::PageUp, Key::PageDown)};
    Object& camera = gfx::Camera::main()->object();
    // The rotation turns the steering onto the camera's own axes, and the frame time keeps the
    // speed at 10 units a second at any frame rate.
    camera.setPosition(camera.position() + camera.rotation() * steer * unitsPerSecond * clocks::frameTime());
}

void Controller::initSwipe()
{
    // Drops the whole previous swipe, its path included, before the first point of the new one is
    // added.
    gestureSwipe = {};
    m_touchStart = input::pointer().position;
    m_couldbeswipe = true;
    m_startTime = stage::secondsSinceSceneLoad();
}

void Controller::handleSwipe()
{
    global::gestureSwipe = true;
    gestureSwipe.time = stage::secondsSinceSceneLoad() - m_startTime;
    if (Soccer::ball)
        gestureSwipe.ball_pos_init = Soccer::ball->getPos();
    // A flick is still a swipe: its flag stays set and its bow is measured below.
    if (gestureSwipe.time < flickSeconds)
        warnOfFlick();
    if (!gestureSwipe.touches.empty())
        gestureSwipe.greatest_deviation = measureBow(gestureSwipe.touches);
}

}
