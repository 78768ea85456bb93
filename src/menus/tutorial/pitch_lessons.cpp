/*
 * Runs the lessons given during practice on the pitch. Each frame stepPitchLessons() fits the
 * hands to the camera and steps the first swipe, the kick, the sprint and the tackle, each of
 * which needs the flag saved by the one before it. The kick, the sprint, the tackle and the flick
 * lesson share isWaiting(), which breaks off, ends or resets a lesson and otherwise says whether
 * it may look for its moment. While one of these is up, tutorial_testControlsWhilstPaused keeps
 * the kick, the sprint and the tackle from beginning.
 */
#include "ai/player.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "match/ball/ball.h"
#include "match/gestures/game_controls.h"
#include "match/match.h"
#include "menus/tutorial/hand.h"
#include "menus/tutorial/lessons.h"
#include "menus/widgets/bars.h"
#include "menus/widgets/move.h"
#include "presentation/camera/cameras.h"
#include "screens/hud/banners.h"
#include "screens/notices.h"
#include "screens/tutorial_panels.h"
#include "screens/visibility.h"
#include "shell/debug_log.h"
#include "shell/game_state.h"
#include "shell/globals/game_settings.h"
#include "shell/globals/global_vars.h"
#include "shell/save/save_data.h"
#include "squad/team.h"

namespace Tutorial_Manager {
namespace {

using namespace GUI_Manager;
using namespace Game_Controls;
using enum g_TutorialState;
using Game_GlobalVar::gamePaused;
using Soccer::saveSettings;

// Seconds without a touch before a lesson breaks in.
constexpr float calmBeforeKick = 0.5f;
constexpr float calmBeforeSprintOrTackle = 1;
constexpr float clockAfterBrokenSprint = 3;
constexpr float tacklingDistance = 5;
constexpr float tacklingSwipe = 140; // In canvas units.

bool isPractising()
{
    return Soccer::State == Football::Game_State::PRACTICE;
}

Player* carrier()
{
    return Soccer::matchCurrent ? Soccer::matchCurrent->playerInPossession.get() : nullptr;
}

bool userHasBall()
{
    // A carrier implies a match, so matchCurrent can be read after this test, and two missing
    // teams don't pass for the user having the ball.
    return carrier() && Soccer::matchCurrent->teamInPossession == Soccer::teamPlayer;
}

bool otherSideHasBall()
{
    return carrier() && Soccer::matchCurrent->teamInPossession && !userHasBall();
}

bool isCalmFor(float seconds)
{
    return !gamePaused && tutorial_timer >= seconds;
}

// The text's panel holds the game, and the user may try the gesture meanwhile.
void begin(const Record& record, std::string_view textKey)
{
    startRecord(record);
    hide(Message_Match_Move, Message_Tip_Move); // They would lie across the text.
    gui_Screen_Tutorial_NoBkg_Text->text = wording(textKey);
    gui_Screen_Tutorial_NoBkg_ScreenText_Move->Move(true);
    tutorial_testControlsWhilstPaused = true;
}

void putAway(const Record& record, g_TutorialState state)
{
    hide(gui_Screen_Tutorial_NoBkg_ScreenText, GUIBar_Power_SwipeKickTutorial);
    tutorial_testControlsWhilstPaused = false;
    record->state = state;
}

/// What the four lessons with a text do once they have begun. True while the lesson is waiting for its moment.
bool isWaiting(const Record& record, Flag flag, bool hasUserDoneIt)
{
    if (saveSettings.*flag)
        return false;

    // A lesson is broken off when practice ends or its panel disappears. Back in practice it goes
    // from PAUSED to READY and not straight on, so it must find its moment again.
    if (record->state == IN_PROGRESS && !(isPractising() && isShown(gui_Screen_Tutorial_NoBkg_ScreenText))) {
        putAway(record, PAUSED);
    } else if (record->state == IN_PROGRESS && hasUserDoneIt) {
        putAway(record, FINISH);
        restartClock();
        tutorial_speed = false;
        saveFlag(flag);
        if (record == tap_sprint)
            Debug_Log::Out(3, "Tutorial_Manager.tutorialAuto_Sprint: tap_sprint.state = {}", FINISH);
        else if (record == no_Flick)
            Debug_Log::Out(3, "Tutorial_Manager.tutorialAuto_NoFlick: no_Flick.state = {}", FINISH);
    } else if (record->state == PAUSED && isPractising()) {
        tutorial_testControl_Player = nullptr;
        record->state = READY;
        if (record == tap_sprint)
            tutorial_timer = clockAfterBrokenSprint;
    } else {
        // `gamePaused` follows a frame late, so one lesson could otherwise begin on top of another.
        return record->state == READY && isPractising() && !tutorial_testControlsWhilstPaused;
    }
    // A frame that changes the state begins nothing: a lesson reset to READY can begin in the next
    // frame at the earliest.
    return false;
}

// The banner that announces a practice may leave while a menu holds the game; the first lesson still follows it.
bool hasBannerLeft = false;

void tutorial_Start()
{
    if (saveSettings.tutorial_start)
        return;

    hasBannerLeft = isPractising() && (hasBannerLeft || GUIMove_Script::OnExit());
    if (!isPractising() || gamePaused) {
        if (start->state == IN_PROGRESS)
            start->state = PAUSED;
    } else if (start->state == PAUSED || (start->state == READY && hasBannerLeft)) {
        // A paused lesson gets here without waiting for another banner.
        startRecord(start);
        hasBannerLeft = false;
    } else if (start->state == IN_PROGRESS && Game_GlobalVar::gestureSwipe) {
        start->state = FINISH;
        saveFlag(&Save_Settings::tutorial_start);
    }
}

void tutorialAuto_Swipe()
{
    // The bar fills in time with the hand: at a progress of 0.5 and a maxValue of 100 it stands at
    // 50.
    if (swipe_kick->state == IN_PROGRESS) {
        GUIBar_Power_Script& power = *GUIBar_Power_SwipeKickTutorial;
        power.currentValue = swipe_kick->swipeProgress() * power.maxValue;
    }
    if (!isWaiting(swipe_kick, &Save_Settings::tutorial_swipe_kick, Game_GlobalVar::gestureSwipe))
        return;

    // A drag sets the clock back to 0, so the half second of calm is counted from its end.
    if (TestMouseDrag()) {
        tutorial_timer = 0;
    } else if (saveSettings.tutorial_start && isCalmFor(calmBeforeKick) && userHasBall()) {
        begin(swipe_kick, "S_Tutorial_Swipe_Kick");
        if (input::isMouseInUse())
            gui_Screen_Tutorial_NoBkg_Text->text += "\n" + wording("S_Tutorial_Mouse");
        show(GUIBar_Power_SwipeKickTutorial);
        tutorial_testControl_Player = carrier();
    }
}

void tutorialAuto_Sprint()
{
    if (!isWaiting(tap_sprint, &Save_Settings::tutorial_tap_sprint, Game_GlobalVar::gestureTap))
        return;

    // Half the top speed is enough: with a VelocityTop of 8, a carrier at 4 counts as running.
    const bool isRunning = carrier() && carrier()->match_Var.velocity_unmodified >= Game_Settings::VelocityTop / 2;
    if (TestMouseDown() || TestMousePressed() || TestMouseDrag()) {
        tutorial_timer = 0;
    } else if (saveSettings.tutorial_swipe_kick && isCalmFor(calmBeforeSprintOrTackle) && isRunning) {
        begin(tap_sprint, "S_Tutorial_Sprint");
        tutorial_testControl_Player = nullptr;
    }
}

/// Lays the hand's path from the user's footballer through the ball, so that copying it makes the right slide.
void aimTacklingHand()
{
    const gfx::Camera* camera = gfx::Camera::main();
    const Player* tackler = Soccer::matchCurrent ? Soccer::matchCurrent->playerControl.get() : nullptr;
    // Without a camera, a controlled player or a ball, the hand keeps its last path.
    if (!camera || !tackler || !Soccer::ball)
        return;

    // The ball's height is left out below, so a ball in the air still gives a direction along the
    // ground.
    const Vec3 towardsBall = Soccer::ball->getPos() - tackler->position();
    const Vec2 from = camera->worldToScreen(tackler->position());
    const Vec2 ahead = camera->worldToScreen(tackler->position() + Vec3(towardsBall.x, 0, towardsBall.z));
    // The direction is taken between two projected points, since perspective changes the angles
    // seen on the pitch.
    const Vec2 heading = maths::normalized(Vec3(ahead - from, 0));
    ui::Box& start = *swipe_tackle->move_start;
    start.moveToScreenPoint(from);
    // The swipe has the same length however far the ball is: at 2 pixels per unit, 140 units make
    // 280 pixels.
    swipe_tackle->move_end->moveToScreenPoint(from + heading * tacklingSwipe * start.area().pixelsPerUnit());
}

void tutorialAuto_Tackle()
{
    // The path is laid anew in each frame, as the player, the ball and the camera move. It has to
    // come before isWaiting(), which is false while the lesson runs and ends the function.
    if (isTutorialRunning(swipe_tackle))
        aimTacklingHand();
    if (!isWaiting(swipe_tackle, &Save_Settings::tutorial_swipe_tackle, Game_GlobalVar::gestureSwipe) ||
        !otherSideHasBall())
        return;

    // otherSideHasBall() holds only with a match, so matchCurrent can be read here; the controlled
    // player may still be missing.
    const Player* tackler = Soccer::matchCurrent->playerControl.get();
    const bool isInReach = tackler && tackler->match_Var.distanceFromBall <= tacklingDistance;
    const bool isOpposed = Soccer::saveData.practiceType == Football::Match_Type::PRACTICE_OPPOSED;
    if (TestMouseDrag())
        tutorial_timer = 0;
    else if (saveSettings.tutorial_tap_sprint && isOpposed && isCalmFor(calmBeforeSprintOrTackle) && isInReach)
        begin(swipe_tackle, "S_Tutorial_Swipe_Tackle");
}

}

void stepPitchLessons()
{
    // The tackle is not among them, because aimTacklingHand() places its ends through the camera.
    start->use_horiz_markers = swipe_kick->use_horiz_markers = no_Flick->use_horiz_markers = isAnyShown(
        Soccer::Object_Soccer_Camera_Horizontal, Soccer::Camera_Follow_Overhead_Horizontal, Soccer::Camera_Follow_Side);
    tutorial_Start();
    // begin() in one of these three sets the flag that isWaiting() checks in the next, so at most
    // one of them begins in a frame.
    tutorialAuto_Swipe();
    tutorialAuto_Sprint();
    tutorialAuto_Tackle();
}

void tutorialAuto_NoFlick()
{
    // The result is ignored, as tutorialStart_NoFlick() begins this lesson. A swipe that is also a
    // flick doesn't complete it.
    isWaiting(no_Flick, &Save_Settings::tutorial_no_flick,
              Game_GlobalVar::gestureSwipe && !Game_GlobalVar::gestureFlick);
}

void tutorialStart_NoFlick(bool fromDebugScript)
{
    // These conditions bind the debug script too, which gets past isDue only.
    if (!no_Flick || !isPractising() || saveSettings.tutorial_no_flick)
        return;
    const bool isDue = saveSettings.tutorial_tap_sprint && no_Flick->state == READY && !gamePaused &&
                       !isAnyTutorialRunning() && userHasBall();
    // While the lesson is up, the gesture is dropped again, but the lesson isn't begun a second
    // time.
    const bool isSecondTry = no_Flick->state == IN_PROGRESS;
    if (!isDue && !isSecondTry && !fromDebugScript)
        return;

    // The flick is dropped, so that the ball is still there for the proper swipe.
    Game_GlobalVar::gestureSwipe = false;
    ballKickPower = 0;
    if (!isSecondTry) {
        begin(no_Flick, "S_Tutorial_NoFlick");
        tutorial_testControl_Player = carrier();
    }
}

}
