/*
 * Plays the lessons inside the running game and checks when one starts, gives way, is put away or
 * counts as learnt. The first group works through scripted drive steps and then reads the shared
 * state behind them: the states of the lesson hands, the tutorial timers and flags, and the learnt
 * flags in Soccer::saveSettings. Because that state is global, a test sets what it depends on
 * before it drives. The second group builds hands on a bare canvas and counts frames to check how
 * they blink, pulse and swipe.
 */
#include "ai/player.h"
#include "engine/core/frame.h"
#include "engine/render/camera.h"
#include "engine/system/runtime.h"
#include "engine/system/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "match/ball/ball.h"
#include "match/match.h"
#include "menus/actions/continue_buttons.h"
#include "menus/actions/debug.h"
#include "menus/tutorial/hand.h"
#include "menus/tutorial/lessons.h"
#include "menus/tutorial/tutorial.h"
#include "menus/widgets/bars.h"
#include "scene/interface/tutorial/hands.h"
#include "screens/hud/banners.h"
#include "screens/notices.h"
#include "screens/tutorial_panels.h"
#include "screens/visibility.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "shell/save/save_data.h"
#include "shell/save/save_settings.h"
#include "squad/team.h"
#include "support/canvas_fixture.h"
#include "support/hub_fixture.h"

namespace {

using namespace Tutorial_Manager;
using Lessons = HubTest;

TEST_F(Lessons, OnlyAMouseUserIsShownAMouse)
{
    input::feed::pointerIsMouse(false);
    Soccer::saveSettings.tutorial_swipe_kick = false;
    drive({"until text A short swipe", "wait 1", "expect not text mouse"});
    EXPECT_NE(swipe_kick->gImage_01->sprite, swipe_kick->Mouse_on);

    input::feed::pointerIsMouse(true);
    // Going to the club screen and back makes the unfinished lesson begin again, and this time it
    // takes its wording and picture from the new kind of pointer.
    drive({"tap Button_Bottom_Club", "key Escape", "until text With a mouse", "wait 1"});
    EXPECT_EQ(swipe_kick->gImage_01->sprite, swipe_kick->Mouse_on);
}

TEST_F(Lessons, ALessonPausedUnderAMenuLeavesTheBackKeysWorking)
{
    // The state is written directly, so no lesson has to be played up to this point. A paused
    // lesson must leave both the button and the Escape key to the screens below it.
    start->state = g_TutorialState::PAUSED;
    drive({"tap Button_Bottom_Squad", "tap Row_02", "wait 1", "tap Button_PlayerBack", "wait 1", "expect screen SQUAD",
           "key Escape", "wait 1", "expect screen GAME"});

    // A lesson on show takes the key for itself.
    start->state = g_TutorialState::IN_PROGRESS;
    drive({"tap Button_Bottom_Club", "wait 1", "key Escape", "wait 1", "expect screen CLUB"});
}

TEST_F(Lessons, AnAutomaticLessonWaitsForItsWeekAndForEveryOtherLessonToEnd)
{
    // The first two rows differ in the week alone: canAutoStart(2) refuses in week 1 and agrees in
    // week 2. The third shows that hurrying replaces both the due flag and the week. The last two
    // show that neither flag gets past a lesson that is paused or in progress.
    const struct {
        int week;
        bool isDue, isHurried;
        g_TutorialState first;
        bool canStart;
    } cases[] = {
        {1, true, false, g_TutorialState::READY, false},  {2, true, false, g_TutorialState::READY, true},
        {1, false, true, g_TutorialState::READY, true},   {1, false, false, g_TutorialState::END, false},
        {2, true, false, g_TutorialState::PAUSED, false}, {2, true, true, g_TutorialState::IN_PROGRESS, false},
    };
    for (const auto& step : cases) {
        SCOPED_TRACE(&step - cases);
        const auto& [week, isDue, isHurried, first, canStart] = step;
        Soccer::saveData.weekNum = week;
        tutorial_start = isDue;
        tutorial_speed = isHurried;
        start->state = first;
        EXPECT_EQ(canAutoStart(2), canStart);
        // A paused lesson counts as running too, which is why the fifth row may not start although
        // its week has come and it is due.
        EXPECT_EQ(isAnyTutorialRunning(), first == g_TutorialState::PAUSED || first == g_TutorialState::IN_PROGRESS);
    }
}

TEST_F(Lessons, ABallResetMakesTheNextLessonDueAfterHalfAMinuteWithNoMessageUp)
{
    using namespace GUI_Manager;
    // The limit is inclusive: 29.9 seconds are too few and 30 are enough. The rows at 45 are well
    // past it, so the message on show is what holds the lesson back there.
    const struct {
        float clock;
        Ref<ui::Image> message;
        bool isDue;
    } cases[] = {
        {29.9f, {}, false},         {30, {}, true}, {45, Message_Tip, false}, {45, Message_Achievement, false},
        {45, Message_Match, false},
    };
    for (const auto& [clock, message, isDue] : cases) {
        SCOPED_TRACE(clock);
        // Without this, the message of one row would still be up in the next and hold that lesson
        // back as well.
        hide(Message_Tip, Message_Achievement, Message_Match);
        show(message);
        tutorial_start = false;
        tutorial_timer = clock;
        // The flag was cleared above, so a true value afterwards can only have been set within
        // this call.
        Soccer::ball->resetBall("", 4, 40, false);
        EXPECT_EQ(tutorial_start, isDue);
    }
}

TEST_F(Lessons, TheDrinksLessonFollowsTheSquadsInTheSameFrameWhenThereIsAnyoneToDrink)
{
    Save_Settings& settings = Soccer::saveSettings;
    drive({"tap Button_Bottom_Squad"});
    for (const bool hasPlayers : {true, false}) {
        SCOPED_TRACE(hasPlayers);
        settings.tutorial_squad = settings.tutorial_fitness = false;
        drive({"until text Your first eleven", "tap Button_Continue_Tutorial",
               "until shown Tutorial_Hand_SquadSwap/Hand", "until reachable Button_Continue_Tutorial"});
        // This is a copy, so the squad can be emptied below while the lesson is up and put back
        // before the fitness lesson is awaited.
        const auto squad = Soccer::teamPlayer->squad;
        if (!hasPlayers)
            Soccer::teamPlayer->squad.clear();

        // Calling the handler and stepping once pins the handover to a single frame: the squad
        // lesson ends and the fitness lesson is already running when the step returns.
        GUI_OnClick::OnClick_Continue_Tutorial();
        driver::step();
        // Loaded afresh instead of read through settings, so it passes only if the finished lesson
        // has reached the stored save and not just memory.
        EXPECT_TRUE(Save_Settings::Load().tutorial_squad);
        EXPECT_EQ(isTutorialRunning(fitness), hasPlayers);
        Soccer::teamPlayer->squad = squad;
        if (hasPlayers) {
            EXPECT_EQ(GUI_Manager::gui_Screen_Tutorial_Text->text, wording("S_Tutorial_Fitness"));
        }
        // Once there is someone, the drink's lesson comes by itself.
        drive({"until shown Tutorial_Hand_Fitness/Hand", "until reachable Button_Continue_Tutorial",
               "tap Button_Continue_Tutorial", "expect learnt fitness"});
    }
}

TEST_F(Lessons, TheRatingsAfterTheMatchTeachNeitherTheSquadNorTheDrink)
{
    driver::staging::kickOff();
    GUI_OnClick::OnClick_Debug_EndMatch();
    drive({"until SHOW_RATINGS", "until reachable Button_Continue"});
    // The first pass leaves the squad lesson unlearnt, and the second marks it learnt so that the
    // fitness lesson would be next in line. Neither may come up over the ratings or cover their
    // continue button.
    for (const bool isSquadLearnt : {false, true}) {
        Soccer::saveSettings.tutorial_squad = isSquadLearnt;
        Soccer::saveSettings.tutorial_fitness = false;
        drive({"wait 1.5", "expect not shown Screen_Tutorial_Squad", "expect reachable Button_Continue"});
        EXPECT_FALSE(isAnyTutorialRunning());
    }
}

TEST_F(Lessons, AQuickSwipeIsLeftAloneUntilTheSprintIsLearntAndThenStartsItsLesson)
{
    Save_Settings& settings = Soccer::saveSettings;
    const auto isUsersBall = [] {
        const Match& match = *Soccer::matchCurrent;
        return match.playerInPossession && match.teamInPossession == Soccer::teamPlayer;
    };
    settings.tutorial_no_flick = false;
    const Player* carrier = nullptr;
    // The pass without the sprint has to come first: once the lesson has left READY, the same
    // swipe could no longer show that it is ignored.
    for (const bool isSprintLearnt : {false, true}) {
        SCOPED_TRACE(isSprintLearnt);
        settings.tutorial_tap_sprint = isSprintLearnt;
        ASSERT_TRUE(driver::waitUntil(isUsersBall, 20));
        // Taken anew on each pass, so the check after the loop compares with the footballer who
        // had the ball when the lesson began.
        carrier = Soccer::matchCurrent->playerInPossession.get();
        drive({"swipe 470 380 470 430 0.04"});
        EXPECT_EQ(stateOf(no_Flick) != g_TutorialState::READY, isSprintLearnt);
    }
    // The flick that starts the lesson is dropped, so the ball stays for the proper swipe.
    EXPECT_EQ(Soccer::matchCurrent->playerInPossession.get(), carrier);
    drive({"until shown Tutorial_Hand_NoFlick/Hand", "copy-hand", "expect learnt no_flick"});
}

TEST_F(Lessons, LeavingPracticeInTheMiddleOfALessonPutsItAwayUntilTheNextPractice)
{
    Soccer::saveSettings.tutorial_swipe_kick = false;
    drive({"until shown Tutorial_Hand_SwipeKick/Hand"});

    Soccer::post(Football::Game_State::PRACTICE_INIT); // As when another practice is chosen.
    // One step has to be enough. The lesson must be paused, its panel and power bar hidden and its
    // hold on the controls released before the new practice appears.
    driver::step();
    EXPECT_EQ(stateOf(swipe_kick), g_TutorialState::PAUSED);
    EXPECT_FALSE(GUI_Manager::isAnyShown(GUI_Manager::gui_Screen_Tutorial_NoBkg_ScreenText,
                                         GUI_Manager::GUIBar_Power_SwipeKickTutorial));
    EXPECT_FALSE(tutorial_testControlsWhilstPaused);

    drive({"until PRACTICE", "wait 0.1"});
    EXPECT_NE(stateOf(swipe_kick), g_TutorialState::PAUSED);
    // Being put away must not count as learnt, or the lesson would not come back in the next
    // practice.
    EXPECT_FALSE(Soccer::saveSettings.tutorial_swipe_kick);
    drive({"until shown Tutorial_Hand_SwipeKick/Hand", "copy-hand", "expect learnt swipe_kick"});
}

TEST_F(Lessons, TheTacklingHandSetsOutFromTheUsersFootballer)
{
    Soccer::saveSettings.tutorial_swipe_tackle = false;
    drive({"tap Button_Practice_Choose", "tap Button_Practice_Opposed", "until text in the ring", "wait 1"});

    const Player& tackler = *Soccer::matchCurrent->playerControl;
    // The ends are screen points, so the footballer's world position goes through the camera
    // before the two are compared. The second distance makes sure that the hand has a real stretch
    // to draw, and does not rest on the footballer.
    const auto [from, to] = swipe_tackle->swipeEnds();
    EXPECT_LT(distance(from, Vec2(gfx::Camera::main()->worldToScreen(tackler.position()))), 5);
    EXPECT_GT(distance(from, to), 50);

    drive({"copy-hand", "expect learnt swipe_tackle"});
    // The reference was taken before the swipe, so this asks whether the very footballer the hand
    // started from has gone into the slide.
    EXPECT_TRUE(tackler.match_Var.slide);
}

// Opens the choice screen in place of the hub, as the inherited SetUp is not called, so these
// tests begin with no career under way.
class LessonsBeforeTheCareer : public HubTest {
protected:
    void SetUp() override { driver::staging::openChoice(3); }
};

TEST_F(LessonsBeforeTheCareer, WaitUntilItHasBegun)
{
    tutorial_timer = 0;
    // START would move on at the next step of the lessons. That it is still START after a second,
    // with the timer at 0, shows that they are not being stepped at all.
    setState(controls, g_TutorialState::START);
    driver::wait(1);
    EXPECT_EQ(tutorial_timer, 0);
    EXPECT_EQ(stateOf(controls), g_TutorialState::START) << "no lesson has been stepped";

    drive({"tap Button_QuickStart", "until PRACTICE"});
    EXPECT_GT(tutorial_timer, 0);
    EXPECT_EQ(stateOf(controls), g_TutorialState::READY) << "a lesson about the match has put itself away";
}

}

namespace scene {
namespace {

using ui::Place;

class HandRecord : public CanvasFixture {};

TEST_F(HandRecord, ATapBlinksAndItsRingPulses)
{
    Tutorial_Hand_Script& tap = hands::record(canvas, "Tap");
    hands::tap(tap, kit::group(*tap.visuals, "Spot"), 0);
    // The marker is scaled evenly, so one axis is enough to read the ring's size.
    const auto ring = [&] { return tap.gMarker_pulse->object().localScale().x; };
    const auto isPressing = [&] { return tap.gImage_02->isShown() && !tap.gImage_01->isShown(); };
    const auto runFrames = [](int count) {
        for (int i = 0; i < count; ++i)
            frame::run();
    };

    tap.state = g_TutorialState::START;
    runFrames(1);
    EXPECT_EQ(tap.state, g_TutorialState::IN_PROGRESS);
    EXPECT_FALSE(isPressing());
    EXPECT_NEAR(ring(), 4 * clocks::standardFrame, 1e-4);

    // With the first frame this makes seven, so the ring has grown to 4 * 7 frames' time without a
    // restart.
    runFrames(6);
    EXPECT_NEAR(ring(), 4 * 7 * clocks::standardFrame, 1e-4) << "the ring grows by four radii a second";
    runFrames(10);
    EXPECT_TRUE(isPressing()) << "the hand presses every half second";
    // This is frame 17, and the ring is five frames into a new pulse, so it restarted after frame
    // 12. It begins again at 0.5 and not at 0, where the very first pulse began.
    EXPECT_NEAR(ring(), 0.5f + 4 * 5 * clocks::standardFrame, 1e-4) << "and the ring starts again from half its size";
    runFrames(16);
    EXPECT_FALSE(isPressing());

    // Pausing has to take both hand pictures and the ring away within one frame, whichever picture
    // was up.
    tap.state = g_TutorialState::PAUSED;
    runFrames(1);
    EXPECT_FALSE(tap.gImage_01->isShown() || tap.gImage_02->isShown() || tap.gMarker_pulse->isShown());
}

TEST_F(HandRecord, ASwipeTakesThePathOfTheCameraAndStartsItAgain)
{
    Tutorial_Hand_Script& swipe = hands::record(canvas, "Swipe");
    hands::swipe(swipe, Place().centre(0, 0).moved(0, -200), Place().centre(0, 0).moved(0, 200), 1);
    hands::sidewaysSwipe(swipe, Place().centre(0, 0).moved(-200, 0), Place().centre(0, 0).moved(200, 0));
    // Two paths are recorded, one upright and one sideways, and this flag picks the sideways one.
    // The height therefore stays at 640 below while x passes the middle at 360.
    swipe.use_horiz_markers = true;
    const auto [from, to] = swipe.swipeEnds();
    EXPECT_EQ(from, swipe.move_start_horiz->screenPoint());
    EXPECT_EQ(to, swipe.move_end_horiz->screenPoint());

    swipe.state = g_TutorialState::START;
    frame::runFor(0.5f);
    const Vec2 halfway = swipe.gMarker->screenPoint();
    EXPECT_NEAR(halfway.x, 360, 40);
    EXPECT_NEAR(halfway.y, 640, 1);
    // Together with the first half second this makes 1.15 runs, so the marker has jumped back and
    // is about 0.15 into its second run.
    frame::runFor(0.65f);
    EXPECT_LT(swipe.gMarker->screenPoint().x, halfway.x - 150) << "a new run begins at the start";
    EXPECT_LT(swipe.swipeProgress(), 0.2f);
}

}
}
