#pragma once

#include "engine/core/maths.h"
#include "engine/core/objects/component.h"
#include "engine/render/texture.h"
#include "shell/enums.h"

#include <string>

namespace ui {
class Box;
class Image;
class Streak;
}

/// One record of a lesson: its state, and the hand that points for it. Any of its parts may be missing.
class Tutorial_Hand_Script : public Component {
public:
    /// It turns `START` into `IN_PROGRESS`, and `FINISH` into `END` with its object switched off.
    g_TutorialState state = g_TutorialState::READY;

    /// Holds all that the record shows, so that nothing does while it is ready or paused.
    Ref<Object> visuals;
    /// The fingertip, which carries the pictures of the hand and the ring.
    Ref<ui::Box> gMarker;
    /// A tap blinks between the two pictures.
    Ref<ui::Image> gImage_01, gImage_02;
    /// They take the place of the two pictures for a user with a mouse: its button down, and up.
    gfx::SpriteRef Mouse_on, Mouse_off;
    Ref<ui::Streak> gMarker_trail;
    /// The ring of a tap, and the radius at which it starts again, as a multiple of its own.
    Ref<ui::Image> gMarker_pulse;
    float gMarker_pulse_radius = 1.5f;

    /// The ends of a swipe, and those for a camera that shows the pitch lying on its side.
    Ref<ui::Box> move_start, move_end, move_start_horiz, move_end_horiz;
    bool use_horiz_markers = false;
    /// Seconds for one swipe.
    float move_duration = 1;
    /// How far every second swipe bends to the right, as a share of its length.
    float bow = 0;

    /// The pixels at which its swipe begins and ends.
    std::pair<Vec2, Vec2> swipeEnds() const;
    /// How much of the present swipe's time has passed, from 0 to 1.
    float swipeProgress() const;

    void update() override;

private:
    void begin();
    void showMouse();
    void beginSwipe();
    void swipe();
    void pulse();
    void blink();
    void showVisuals(bool shown);

    float move_timer_start = 0;
    float move_timer_end = 0;
    float tap_timer = 0;
    float pulseRadius_ = 0;
    bool isBowed_ = false;
    /// The screen's size in pixels when the present swipe began: a turn of the device moves its ends.
    std::pair<int, int> screenSize_;
};

/// Keeps its object on the first wholly visible object of a name, and fades it out while there is none.
/// The object needs a `ui::Group`, and a parent that covers the canvas.
class Tutorial_Follower : public Component {
public:
    explicit Tutorial_Follower(std::string targetName) : targetName_(std::move(targetName)) {}

    void lateUpdate() override;

private:
    std::string targetName_;
};
