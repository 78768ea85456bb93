#pragma once

#include "engine/core/maths.h"
#include "engine/core/objects/component.h"
#include "shell/frame_order.h"

#include <string_view>
#include <vector>

/// The current swipe and the flight of the ball that it kicked. It lasts until the next press.
struct Gesture_Swipe {
    /// One point for each frame held: pixels, turned by the camera's yaw so that x and y run along the pitch's x and z.
    std::vector<Vec3> touches;
    float time = 0;               ///< Seconds from press to release.
    Vec3 ball_pos_init;           ///< The ball at the release.
    Vec3 ball_velocity_init;      ///< Its velocity when first seen moving; zero until then.
    float distance = 0;           ///< How far it has come.
    float distance_end = 0;       ///< How far it is expected to carry.
    float distance_progress = 0;  ///< The one over the other.
    float greatest_deviation = 0; ///< The path's signed bow, from -20 to 20.
    bool force_init = false;      ///< `force_perpendicular` has been worked out.
    bool force_halfway = false;   ///< The ball has passed the middle of its flight.
    Vec3 force_perpendicular;     ///< The sideways push of the curl.
};

/// Turns the pointer into taps, swipes and flicks, which last one frame in `Game_GlobalVar`.
namespace Game_Controls {

inline Gesture_Swipe gestureSwipe;
/// The current swipe kicked the ball, which therefore curls with it.
inline bool lastSwipeIsKick = false;
/// The power that the path held so far would give, for the power bar.
inline float ballKickPower = 0;

/// True in the frame of a press, whose position is left in `mouse_Pos_init`.
bool TestMouseDown();
/// True in the frame of a release, whose position is left in `mouse_Pos`.
bool TestMousePressed();
/// True while the pointer is held.
bool TestMouseDrag();
/// Forgets the path, which ends the curl; `clearBendForce` also forgets how far the ball has bent.
void clearPrevSwipe(bool clearBendForce);
/// Lets the swipe that has just ended bend the kick it is about to make.
void beginCurl();

/// Reads the pointer and the keys once a frame.
class Controller : public Component {
public:
    static constexpr auto updateOrder = UpdateOrder::Gestures;

    /// A pointer within this many pixels of its press, each way, is not yet a swipe.
    float comfortZone_x = 10;
    float comfortZone_y = 10;

    void update() override;

private:
    void UpdateWindowsInput();
    void UpdateControlGame();
    void UpdateScrollAndZoom();
    void initSwipe();
    void handleSwipe();

    Vec2 m_touchStart;
    float m_startTime = 0;
    bool m_couldbeswipe = false;
};

}
