/*
 * Animates the pointing hand of a lesson and keeps a follower over a named graphic. The hand is
 * driven by its `state`: START sets everything up once, IN_PROGRESS then moves, pulses and blinks
 * it on each update, and FINISH switches it off. Swipes repeat between two markers, straight and
 * bowed in turn, and leave a trail. The follower works on its own and searches the shown graphics
 * afresh each time.
 */
#include "menus/tutorial/hand.h"

#include "engine/core/clocks.h"
#include "engine/core/objects/object.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/walk.h"
#include "screens/visibility.h"
#include "shell/globals/global_vars.h"
#include "shell/helpers/easing.h"

using enum g_TutorialState;

namespace {

constexpr float pulseGrowth = 4; // Radii a second.
constexpr float smallestPulse = 0.5f;
// Each of the two pictures stays for this long, so a full cycle takes one second.
constexpr float blinkSeconds = 0.5f;

}

// The horizontal pair is used only if both its markers are set. The other pair is not tested here,
// so callers must have checked it, as swipe does.
std::pair<Vec2, Vec2> Tutorial_Hand_Script::swipeEnds() const
{
    if (use_horiz_markers && move_start_horiz && move_end_horiz)
        return {move_start_horiz->screenPoint(), move_end_horiz->screenPoint()};
    return {move_start->screenPoint(), move_end->screenPoint()};
}

float Tutorial_Hand_Script::swipeProgress() const
{
    return maths::inverseLerp(move_timer_start, move_timer_end, clocks::now());
}

void Tutorial_Hand_Script::update()
{
    switch (state) {
    case READY:
    case PAUSED: showVisuals(false); break;
    // begin moves the state on to IN_PROGRESS, so it runs once. Falling through gives the hand its
    // first step in the same frame.
    case START: begin(); [[fallthrough]];
    case IN_PROGRESS:
        swipe();
        pulse();
        blink();
        break;
    case FINISH:
        // END is handled by the default case, so nothing further happens until the state is set
        // anew.
        state = END;
        object().setActive(false);
        break;
    default: break;
    }
}

void Tutorial_Hand_Script::begin()
{
    state = IN_PROGRESS;
    showVisuals(true);
    GUI_Manager::show(gImage_01);
    GUI_Manager::hide(gImage_02);
    // The mouse pictures replace the hand only if one is assigned and a mouse is in use.
    if (Mouse_on && input::isMouseInUse())
        showMouse();
    tap_timer = pulseRadius_ = 0;
    // Makes the first swipe a straight one; swipe turns this over each time a stroke ends.
    isBowed_ = false;
    beginSwipe();
}

void Tutorial_Hand_Script::showMouse()
{
    for (const auto& [picture, sprite] : {std::pair(gImage_01, Mouse_on), std::pair(gImage_02, Mouse_off)}) {
        if (!picture)
            continue;
        picture->sprite = sprite;
        // Any turn or scale set for the hand's picture would distort the mouse, so both are reset.
        picture->object().setLocalRotation(maths::noRotation);
        picture->object().setLocalScale(Vec3(1));
    }
}

void Tutorial_Hand_Script::beginSwipe()
{
    move_timer_start = clocks::now();
    move_timer_end = move_timer_start + move_duration;
    // Remembered so that swipe can tell when the screen has changed size in the middle of a
    // stroke.
    screenSize_ = {Game_GlobalVar::screenWidth, Game_GlobalVar::screenHeight};
    if (gMarker_trail)
        gMarker_trail->points.clear();
}

void Tutorial_Hand_Script::swipe()
{
    // Without a marker or its two ends the hand stays where it is, but pulse and blink still run.
    if (!gMarker || !move_start || !move_end)
        return;
    if (clocks::now() > move_timer_end) {
        isBowed_ = !isBowed_;
        beginSwipe();
    } else if (screenSize_ != std::pair(Game_GlobalVar::screenWidth, Game_GlobalVar::screenHeight)) {
        beginSwipe(); // Else the trail would join the old path to the new one.
    }

    // The ends are read afresh on each call, so the path keeps up with markers that move.
    const auto [from, to] = swipeEnds();
    Vec2 fingertip = Game_GlobalFunc::move(Vec3(from, 0), Vec3(to, 0), move_timer_start, move_timer_end);
    if (isBowed_) {
        const Vec2 stroke = to - from;
        const float share = maths::inverseLerp(0, length(stroke), distance(from, fingertip));
        // Pushes the fingertip sideways, by nothing at either end and most in the middle, where 4
        // * 0.5 * 0.5 is 1. For a stroke of (100, 0) and a bow of 0.2 the middle is moved by (0,
        // -20), and a quarter of the way along by (0, -15).
        fingertip += Vec2(stroke.y, -stroke.x) * bow * 4.0f * share * (1 - share);
    }
    gMarker->moveToScreenPoint(fingertip);
    // The trail keeps its points in the local units of its own box, so the screen point is
    // converted first.
    if (gMarker_trail)
        gMarker_trail->points.push_back(gMarker_trail->box().area().toLocal(fingertip));
}

void Tutorial_Hand_Script::pulse()
{
    if (!gMarker_pulse)
        return;
    pulseRadius_ += pulseGrowth * clocks::frameTime();
    // Only the first pulse grows from 0; later ones start at the smallest size. With a limit of
    // 2.5 they last half a second each.
    if (pulseRadius_ >= gMarker_pulse_radius)
        pulseRadius_ = smallestPulse;
    gMarker_pulse->object().setLocalScale(Vec3(pulseRadius_));
}

void Tutorial_Hand_Script::blink()
{
    if (!gImage_01 || !gImage_02)
        return;
    tap_timer += clocks::frameTime();
    if (tap_timer < blinkSeconds)
        return;
    tap_timer = 0;
    // Read before either picture is switched, as the second call needs the old answer too.
    const bool showsFirst = gImage_01->object().isActiveSelf();
    GUI_Manager::setActive(gImage_01, !showsFirst);
    GUI_Manager::setActive(gImage_02, showsFirst);
}

void Tutorial_Hand_Script::showVisuals(bool shown)
{
    GUI_Manager::setActive(visuals, shown);
}

void Tutorial_Follower::lateUpdate()
{
    const std::vector<ui::Spot> spots = ui::shownGraphics();
    // The first graphic with the right name wins, provided it is not itself a follower. Points at
    // 5% and 95% of its size must lie inside its clip, which for 200 by 100 means (10, 5) and
    // (190, 95), so a target mostly scrolled out of view does not count.
    const auto target = std::ranges::find_if(spots, [&](const ui::Spot& spot) {
        const Object& candidate = spot.graphic->object();
        return candidate.name == targetName_ && !candidate.tryGet<Tutorial_Follower>() &&
               spot.clip.contains(spot.area.toPixels(spot.area.size * 0.05f)) &&
               spot.clip.contains(spot.area.toPixels(spot.area.size * 0.95f));
    });
    // Only the alpha changes, so the object stays active and goes on looking for a target that may
    // return.
    object().get<ui::Group>()->alpha = target == spots.end() ? 0 : 1;
    if (target == spots.end())
        return;

    const ui::Area canvas = ui::areaOf(*object().parent());
    const Rect pixels = target->area.bounds();
    // The target's bounds are in pixels and may come from another canvas scale, so both corners
    // are converted to the units of this object's parent.
    object().get<ui::Box>()->setPlace({{0, 0},
                                       {0, 0},
                                       canvas.toLocal({pixels.xMin(), pixels.yMin()}),
                                       canvas.toLocal({pixels.xMax(), pixels.yMax()})});
}
