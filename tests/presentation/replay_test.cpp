/*
 * Scores a goal in a running match and checks the replay that follows: its length, cameras,
 * pausing, skipping, and the clean-up after it. The fixture plays on until the state turns to
 * REPLAY, noting camera and scoreboard on the way, so each test body starts on the first moments
 * of the replay. The tests then steer through the same click and slider handlers as the menus and
 * read the global match state. The last ones put other screens in front of the replay and look at
 * how it waits or blocks the way home.
 */
#include "driver/monkey.h"
#include "engine/core/objects/stage.h"
#include "engine/render/camera.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/image.h"
#include "menus/actions/continue_buttons.h"
#include "menus/actions/management.h"
#include "presentation/footballer/rig.h"
#include "presentation/replay/replay.h"
#include "presentation/settings/sliders.h"
#include "screens/hud/scoreboard.h"
#include "shell/globals/global_vars.h"
#include "shell/save/record.h"
#include "shell/save/save_settings.h"
#include "support/drive.h"
#include "support/pitch_fixture.h"

#include <gmock/gmock.h>

#include <array>
#include <set>

using Football::Game_State;

namespace {

class Replay : public PitchFixture {
protected:
    /// Plays for a while, then has the user's forward score into an empty net.
    void SetUp() override
    {
        PitchFixture::SetUp();
        driver::staging::kickOff();
        driver::wait(5);
        // Puts all eleven rivals on one spot at x = 25, out of the way of a shot along the middle.
        for (int slot = 0; slot < Team::firstEleven; ++slot)
            Soccer::SetPlayerCoords(&rival(slot), 25, 0, 0);
        // The side that the team plays on decides the sign of z for both the ball's place and the
        // kick.
        const int forward = own(10).team->match_Var.pitchHalf == Football::Pitch_Half::UP ? 1 : -1;
        // Both timers are cleared before the ball is handed over; the assertion below stops the
        // test if he still does not get it.
        own(10).match_Var.noPossession_Timer = Soccer::ball_InPossession_Timer = 0;
        giveBall(own(10), 0, 40 * forward);
        ASSERT_EQ(match().playerInPossession, &own(10));
        camera = gfx::Camera::main()->object();
        // Taken before the kick, as every later jolt is measured against this direction.
        restingView = camera->forward();
        kick({0, forward}, 620);
        // watchGoal is the condition as well as the recorder, so each time it is asked adds one
        // entry to jolts.
        ASSERT_TRUE(driver::waitUntil([this] { return watchGoal(); }, 15));
    }

    /// Notes what a frame shows, and says whether the replay has begun.
    bool watchGoal()
    {
        jolts.push_back(distance(camera->forward(), restingView));
        // One look with the scoreboard inactive makes this false for good.
        keptScoreboard &= GUI_Manager::guiBarScoreboard->object().isActive();
        return Soccer::State == Game_State::REPLAY;
    }

    static bool isSymbolShown() { return GUI_Manager::gui_Symbol_Replay->object().isActiveSelf(); }

    // What has to hold once a replay is over, whether it ran out, was skipped or was replaced by
    // another state.
    static void expectUndone()
    {
        EXPECT_EQ(Soccer::saveSettings.setting_Camera, usersCamera);
        EXPECT_TRUE(ball().rigid_body->usesGravity);
        EXPECT_FALSE(isSymbolShown());
        EXPECT_NE(Game_GlobalVar::gameDebugPaused, 1);
    }

    // Comes from freshly constructed settings, so it is the user's camera only as long as a test
    // has not chosen another.
    static inline const int usersCamera = Save_Settings{}.setting_Camera;

    Ref<Object> camera;
    Vec3 restingView;
    std::vector<float> jolts;
    bool keptScoreboard = true;
};

TEST_F(Replay, FollowsAGoalThatShakesTheCameraAndPutsItBackUnderASteadyScoreboard)
{
    // Counts the looks at which the view was off its resting direction: 38 to 42 pass. The tiny
    // threshold keeps rounding from counting as a shake.
    EXPECT_NEAR(std::ranges::count_if(jolts, [](float jolt) { return jolt > 1e-5f; }), 40, 2);
    // The last entry was noted as the replay began, so the shake must have died away by then.
    EXPECT_NEAR(jolts.back(), 0, 1e-5f);
    EXPECT_TRUE(keptScoreboard);
}

TEST_F(Replay, ShowsTheRecordedPosesAtHalfSpeedThroughChangingCameras)
{
    std::set<int> cameras;
    std::set<std::string_view> scorersStates;
    int frames = 0;
    EXPECT_TRUE(isSymbolShown());
    // The cap of 1000 lets a replay that never ends fail on the frame count instead of hanging the
    // test.
    for (; Soccer::State == Game_State::REPLAY && frames < 1000; ++frames) {
        cameras.insert(Soccer::saveSettings.setting_Camera);
        scorersStates.insert(own(10).playerRigScript->anim_Name);
        driver::step();
    }

    // Two match minutes are four seconds of play; the three seconds after the goal follow at full speed.
    EXPECT_NEAR(frames, (2 * 4 + 3) * 30, 10);
    EXPECT_GT(cameras.size(), 1u);
    // He may strike from a jog or from standing, so either state proves that the recorded kick was
    // shown.
    EXPECT_TRUE(scorersStates.contains("Kick_Jog") || scorersStates.contains("Kick_Idle"))
        << testing::PrintToString(scorersStates);
    EXPECT_EQ(Soccer::State, Game_State::KICK_OFF);
    expectUndone();
}

TEST_F(Replay, CanBeSkippedAfterItsFirstFrames)
{
    // Too early: this first request to continue must leave the replay running.
    GUI_OnClick::OnClick_Continue_Screen();
    EXPECT_EQ(Soccer::State, Game_State::REPLAY);

    driver::wait(1.5f);
    // The same request now ends it at once, as the state is read without a step in between.
    GUI_OnClick::OnClick_Continue_Screen();
    EXPECT_EQ(Soccer::State, Game_State::KICK_OFF);
    expectUndone();
}

TEST_F(Replay, WaitsWithoutItsSymbolUnderTheTacticsBoard)
{
    driver::wait(1);
    GUI_OnClick::OnClick_Tactics();
    driver::wait(1);
    // Read only after the board has been open for a second, so the next second must not move the
    // ball at all.
    const Vec3 held = ball().getPos();
    driver::wait(1);
    EXPECT_EQ(Soccer::State, Game_State::REPLAY);
    EXPECT_EQ(ball().getPos(), held);
    EXPECT_FALSE(isSymbolShown());

    // The same handler closes the board again, and the replay has to move on from where it was
    // held.
    GUI_OnClick::OnClick_Tactics();
    driver::wait(1);
    EXPECT_NE(ball().getPos(), held);
    EXPECT_TRUE(isSymbolShown());
}

TEST_F(Replay, NeverSavesItsCameraAndIsUndoneHoweverItIsLeft)
{
    // Saving proves something only once the replay has switched to a camera other than the user's.
    ASSERT_TRUE(driver::waitUntil([] { return Soccer::saveSettings.setting_Camera != usersCamera; }, 10));
    Soccer::saveSettings.Save();
    EXPECT_EQ(Save_Settings::Load().setting_Camera, usersCamera);

    Soccer::post(Game_State::PRACTICE_INIT);
    // Checked without a step after the change of state, so the undoing must happen within post
    // itself.
    expectUndone();
}

TEST_F(Replay, KeepsACameraThatTheUserChoosesWhileItRuns)
{
    driver::wait(1);
    // Picks a number other than the current one, 3 if it is 2 and otherwise 2, so that the slider
    // really changes the camera.
    const int chosen = Soccer::saveSettings.setting_Camera == 2 ? 3 : 2;
    GUI_OnSlider::guiSlider_Setting_Camera.slider->setValue(static_cast<float>(chosen));
    GUI_OnSlider::guiSlider_Setting_Camera.slider->onLetGo();
    EXPECT_EQ(Save_Settings::Load().setting_Camera, chosen);

    ASSERT_TRUE(driver::waitUntil([] { return Soccer::State != Game_State::REPLAY; }, 30));
    // The end of the replay must not put the earlier camera back over the user's new choice.
    EXPECT_EQ(Soccer::saveSettings.setting_Camera, chosen);
}

/// The way back from a player's card to the squad, and from there to the pitch.
class HeldReplay : public Replay, public testing::WithParamInterface<std::array<std::string, 2>> {};

TEST_P(HeldReplay, WaitsBehindAPlayersCardForTheWayBackAndThenRunsOn)
{
    const auto& [toTheSquad, toThePitch] = GetParam();
    // Whoever waits to skip the replay taps nothing on the screens in front of it.
    drive({"tap Button_Bottom_Squad", "until screen RATINGS", "tap Row_03/Button", "until screen PLAYER", "play 3",
           "expect screen PLAYER", toTheSquad, "wait 1", "expect screen RATINGS", "play 3", "expect screen RATINGS",
           toThePitch, "wait 1", "expect screen GAME"});
    // More than six seconds have gone by on other screens, yet the replay must not have run out
    // behind them.
    EXPECT_EQ(Soccer::State, Game_State::REPLAY);
    EXPECT_TRUE(driver::waitUntil([] { return Soccer::State == Game_State::KICK_OFF; }, 30));
}

INSTANTIATE_TEST_SUITE_P(ByTheBackKeyOrByTaps, HeldReplay,
                         testing::Values(std::array<std::string, 2>{"key Escape", "key Escape"},
                                         std::array<std::string, 2>{"tap Button_PlayerBack",
                                                                    "tap Button_Bottom_Squad"}));

/// A screen that is opened again whenever it has been closed.
struct ComingBack : Component {
    // Undoes each return to the pitch, so a search for the way home cannot get past the replay.
    void update() override
    {
        if (Game_GlobalVar::currentGameState == g_GameState::GAME)
            GUI_OnClick::OnClick_Squad();
    }
};

TEST_F(Replay, ThatAScreenKeepsFromViewIsADeadEndOnTheWayHome)
{
    stage::create("ComingBack").add<ComingBack>();
    try {
        driver::goHome();
        ADD_FAILURE() << "the way home was found";
    } catch (const driver::Failure& failure) {
        // The failure has to name both the state and the screen where the search got stuck.
        EXPECT_THAT(failure.what(), testing::ContainsRegex("a dead end in REPLAY on the screen [A-Z]+: the back key"));
    }
}

}
