#pragma once

#include "engine/core/maths.h"
#include "engine/core/objects/component.h"
#include "shell/enums.h"
#include "shell/frame_order.h"

namespace ui {
class Image;
}

/// Slides its panel onto the screen from one side and off it again, after which the panel's object is inactive.
/// Positions are anchored positions in canvas units; times are on the fixed-step clock, so it moves during a pause.
class GUIMove_Script : public Component {
public:
    static constexpr auto updateOrder = UpdateOrder::SlidingPanels;

    /// The panel: the image on the same object.
    Ref<ui::Image> parent;
    g_ScreenSide screenSide = g_ScreenSide::NONE;
    /// `NONE` leaves the way it came.
    g_ScreenSide exitSide = g_ScreenSide::NONE;
    /// Holds the match from a slide until the panel has slid out.
    bool pauseMatchWhenMoving = false;
    /// A list row, which keeps its height as it slides.
    bool isRow = false;
    /// Raises the exit signal when it has slid out.
    bool callbackOnExit = false;

    Vec3 pos;
    float moveDuration = 0;
    /// A slide is waiting or under way, inwards when `moveDirection` is set.
    bool isMoving = false;
    bool moveDirection = false;
    /// `CENTER` from the moment it is asked in.
    g_ScreenSide currentSide = g_ScreenSide::NONE;
    /// Where it comes from, rests and leaves for.
    Vec3 pos01_start, pos01_end, pos01_exit;
    float pos01_time_start = 0;
    float pos01_time_end = 0;
    float waitBeforeExitDuration = 0;

    explicit GUIMove_Script(g_ScreenSide from = g_ScreenSide::NONE, g_ScreenSide to = g_ScreenSide::NONE)
        : screenSide(from), exitSide(to)
    {
    }

    /// Slides in (true) or out.
    void Move(bool direction, float waitBeforeMoveDuration = 0, float duration = 0.5f);
    /// From now on the panel leaves by itself that long after it has arrived.
    void WaitThenExit(float duration = 1) { waitBeforeExitDuration = duration; }
    /// For a panel at rest that leaves by itself and cannot be seen now: its wait begins again, so that it stays up for
    /// the whole of it once it can.
    void restartWait();
    /// Whether any panel with `callbackOnExit` has just slid out.
    static bool OnExit();

    void start() override { prepare(); }
    void update() override;

private:
    void prepare();
    void begin(bool direction, float wait);
    void advance();
    void leave();
    void place(Vec3 position);

    bool isPrepared_ = false;
};
