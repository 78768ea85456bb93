/*
 * Checks which camera a setting brings to the screen, what that camera sees of the pitch, and how
 * shakes, blur and cutscenes act on it. Most tests go through useMode, which drives the same
 * slider code as the settings and hands back the resulting main camera. Positions are judged as
 * shares of the screen, so the limits hold for upright and wide screens alike. Settings,
 * orientation and camera bounds are global state that a test must set before it looks.
 */
#include "engine/system/screen.h"
#include "presentation/camera/camera_effects.h"
#include "presentation/camera/camera_modes.h"
#include "presentation/camera/camera_shake.h"
#include "presentation/camera/camera_stances.h"
#include "presentation/camera/cutscenes.h"
#include "presentation/settings/sliders.h"
#include "shell/events.h"
#include "shell/football.h"
#include "shell/globals/global_vars.h"
#include "shell/save/save_settings.h"
#include "support/world_fixture.h"

namespace {

using namespace Soccer;
using gfx::Camera;

class Cameras : public WorldTest {
protected:
    // Applies a mode the way the game does and returns the camera that is main afterwards.
    // SetCamera is not given the mode, so the setting has to be stored first, along with the
    // screen size and the orientation flag. The effects are refreshed last, once the main camera
    // is known.
    static Camera& useMode(int mode, bool isPortrait = true)
    {
        screen::resize(isPortrait ? Size{720, 1280} : Size{1280, 720});
        Game_GlobalVar::screenPortrait = isPortrait;
        saveSettings.setting_Camera = mode;
        GUI_OnSlider::SetCamera("test", true);
        UpdateCameraEffects();
        return *Camera::main();
    }
};

// Mode 6 comes upright, wide and upright again, so a field of view that was adjusted from its
// current value instead of its initial one would drift and fail. Modes 13 and -3 stand for
// settings outside the range, which fall back to the main camera.
TEST_F(Cameras, EachModeShowsOneCameraFittedToTheOrientation)
{
    const struct {
        int mode;
        bool isPortrait;
        const char* name;
        bool follows;
        // Zero means that the row makes no claim about the field of view.
        float fieldOfView = 0;
    } cases[] = {
        {6, true, "Camera Follow Behind", true, Camera_Follow_Behind_fov_init + 10},
        {6, false, "Camera Follow Behind", true, Camera_Follow_Behind_fov_init - 20},
        {6, true, "Camera Follow Behind", true, Camera_Follow_Behind_fov_init + 10},
        {3, true, "Camera Follow Overhead", true},
        {3, false, "Camera Follow Overhead Horiz", true},
        {4, false, "Camera Follow Side", true, Camera_Follow_Side_fov_init - 25},
        {5, false, "Camera Follow Side", false, Camera_Follow_Side_fov_init - 25},
        {10, true, "Camera Corner", false, Camera_Corner_fov_init - 20},
        {0, false, "Main Camera Horiz", false},
        {13, true, "Main Camera", false},
        {-3, true, "Main Camera", false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.mode);
        const Camera& camera = useMode(row.mode, row.isPortrait);
        EXPECT_EQ(camera.object().name, row.name);
        EXPECT_EQ(std::ranges::count_if(Camera::shown(), &Camera::isMain), 1);
        EXPECT_EQ(Game_GlobalVar::Camera_Follow, row.follows);
        EXPECT_TRUE(row.fieldOfView == 0 || camera.fieldOfView == row.fieldOfView);
    }
    // The last following row is mode 4 on a wide screen. The rows after it do not follow and must
    // leave its bounds alone.
    EXPECT_EQ(Camera_Follow_Bounds, (Rect{-40, -44.5f, 50, 89})) << "from the last mode that followed";
}

TEST_F(Cameras, AFollowingCameraSeesTheBallAnywhereOnThePitch)
{
    for (const bool isPortrait : {true, false}) {
        for (const int mode : {1, 2, 3, 4, 6, 12}) {
            Camera& camera = useMode(mode, isPortrait);
            const Vec3 start = camera.object().position();
            const Rect area = Camera_Follow_Bounds;
            for (const Vec2& corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, 1}}) {
                const Vec2 ball = corner * Football::pitchBounds.size() / 2.0f;
                // The camera follows the ball only within its bounds. With x from -40 to 10, a
                // ball at x = 20 moves it by 10, and the view itself has to cover the rest.
                const Vec2 shift = clamp(ball, Vec2{area.xMin(), area.yMin()}, Vec2{area.xMax(), area.yMax()});
                camera.object().setPosition(start + Vec3{shift.x, 0, shift.y});
                const Vec2 share = Vec2(camera.worldToScreen({ball.x, 0, ball.y})) / Vec2(screen::size());
                EXPECT_TRUE((Rect{0, 0, 1, 1}.contains(share)))
                    << fmt::format("mode {}, portrait {}, ball {} is at {}", mode, isPortrait, ball, share);
            }
            // Modes and orientations can share a camera, so the next round must not start from a
            // shifted position.
            camera.object().setPosition(start);
        }
    }
}

TEST_F(Cameras, TheDefaultOneShowsEitherGoalBetweenTheBarsFromShootingRangeHoweverTheScreenIsTurned)
{
    for (const bool isPortrait : {true, false, true}) {
        Camera& camera = useMode(Save_Settings{}.setting_Camera, isPortrait);
        for (const float end : {-1.0f, 1.0f}) {
            // Stands the camera 25 towards the goal in question. The goal line must then appear
            // between 0.15 and 0.85 of the screen's height.
            camera.object().setPosition(Camera_Follow_Behind_pos_init + Vec3{0, 0, end * 25});
            const float share = camera.worldToScreen({0, 0, end * Football::pitchBounds.yMax()}).y / screen::size().y;
            EXPECT_NEAR(share, 0.5f, 0.35f) << fmt::format("portrait {}, end {}", isPortrait, end);
        }
    }
}

TEST_F(Cameras, TheSideCameraFillsAnUprightScreenWithThePitchsWidth)
{
    const Camera& camera = useMode(4);
    const float halfWidth = Football::pitchBounds.xMax();
    // Screen height grows upwards, so the touchline at -x, seen further away, has the larger
    // share.
    const float far = camera.worldToScreen({-halfWidth, 0, 0}).y / screen::size().y;
    const float near = camera.worldToScreen({halfWidth, 0, 0}).y / screen::size().y;
    EXPECT_GT(far - near, 0.6f);
}

TEST_F(Cameras, ThePenaltyCameraFillsEitherScreenWithTheGoalAndTheSpotRatherThanTheStand)
{
    const float crossbar = 2.4f;
    for (const bool isPortrait : {true, false, true}) {
        useMode(0, isPortrait);
        Camera& camera = *Camera_Penalty;
        camera.object().get<Camera_Stances>()->fitTo(isPortrait);
        // Mode 0 does not show this camera, so the test applies the stance and the field of view
        // by hand, 25 narrower on a wide screen.
        camera.fieldOfView = Camera_Penalty_fov_init - (isPortrait ? 0 : 25);
        const float top = camera.worldToScreen({0, crossbar, Football::pitchGoalDown.yMin()}).y / screen::size().y;
        const float spot = camera.worldToScreen({0, 0, Football::penaltySpot}).y / screen::size().y;
        EXPECT_LT(top, 0.8f) << "portrait " << isPortrait;
        EXPECT_GT(top - spot, 0.35f) << "portrait " << isPortrait;
    }
}

TEST_F(Cameras, ATurnDuringAGoalsShakeLeavesThePenaltyCameraInTheNewStance)
{
    useMode(0);
    Object& camera = Camera_Penalty->object();
    auto& stances = *camera.get<Camera_Stances>();
    stances.fitTo(true);
    const Vec3 upright = camera.position();
    for (const bool isPortrait : {false, true}) {
        stances.fitTo(!isPortrait);
        const Vec3 rest = camera.position();
        camera.get<Camera_Shake>()->DoShake(0, 0);
        frame::runFor(0.3f);
        // The turn comes while the shake is still running. A shake that ended by restoring the
        // position it started from would undo the turn, and the camera would be back at `rest`.
        stances.fitTo(isPortrait);
        frame::runFor(2);
        EXPECT_NE(camera.position(), rest);
        EXPECT_LT(distance(camera.position(), rest), 20.0f);
        // Turning back must give the old position again, which shows that the shake left no offset
        // behind in either stance.
        stances.fitTo(!isPortrait);
        EXPECT_LT(distance(camera.position(), rest), 1e-4f) << "portrait " << isPortrait;
    }
    stances.fitTo(true);
    EXPECT_LT(distance(camera.position(), upright), 1e-4f);
}

TEST_F(Cameras, AnOverrideHoldsTheViewWhileTheSliderStoresItsChoice)
{
    int changes = 0;
    Event_Manager::CameraChanged.subscribe(this, [&] { ++changes; });
    Camera_Override = 7;
    // The fraction is dropped, so 2.9 is stored as 2, while the override of 7 decides which camera
    // is shown.
    GUI_OnSlider::OnSlider_Setting_Camera(2.9f);
    EXPECT_EQ(saveSettings.setting_Camera, 2);
    EXPECT_EQ(Camera_Isometric, Camera::main());
    EXPECT_EQ(cameraDistance, length(Camera_Isometric->object().position()));

    // The stored choice is already 2, so choosing it again must not raise the event.
    changes = 0;
    GUI_OnSlider::OnSlider_Setting_Camera(2);
    EXPECT_EQ(changes, 0);
}

TEST_F(Cameras, AShakeShowsTheVignetteAndPutsTheCameraBack)
{
    const Object& camera = useMode(7).object();
    const Vec3 position = camera.position(), heading = camera.forward();

    // Zeros ask for a full shake, not for the weakest one: the 0.05 further down is too weak for
    // the vignette. This shake still runs after one second and is over after one and a half.
    cameraShake->DoShake(0, 0);
    frame::runFor(1);
    EXPECT_NE(camera.position(), position);
    EXPECT_TRUE(effectVignette->isEnabled());
    frame::runFor(0.5f);
    EXPECT_EQ(camera.position(), position);
    EXPECT_FALSE(effectVignette->isEnabled());

    cameraShake->DoShake(0.05f, 0);
    EXPECT_FALSE(effectVignette->isEnabled()) << "too weak";
    cameraShake->DoShake(0, 0);
    frame::run();
    // The weak shake was still running when the next request came, and that request stopped it.
    // Two frames in the same place prove that nothing moves any more.
    const Vec3 rest = camera.position();
    frame::run();
    EXPECT_EQ(camera.position(), rest) << "a second request ends the shake";
    EXPECT_FALSE(effectVignette->isEnabled());
    EXPECT_LT(distance(camera.forward(), heading), 1e-5f);
}

TEST_F(Cameras, ThePauseBlurFollowsTheMainCamera)
{
    Game_GlobalVar::screenBlur = true;
    useMode(6);
    EXPECT_TRUE(useMode(8).object().get<gfx::Blur>()->isEnabled());
    Game_GlobalVar::screenBlur = false;
    // Mode 6 was shown earlier with the blur on, so its own blur has to be switched off on its
    // return.
    EXPECT_FALSE(useMode(6).object().get<gfx::Blur>()->isEnabled());
}

TEST_F(Cameras, ACutsceneSwitchesItsCameraOffWhenItEnds)
{
    Camera_Cutscene->setEnabled(true);
    Camera_Cutscene_Animator->setInteger(Cutscene_Manager::sequenceParameter, 1);
    int frames = 0;
    // The limit of 300 frames turns a cutscene that does not end into a failure instead of an
    // endless loop.
    for (; Camera_Cutscene->isEnabled() && frames < 300; ++frames) {
        frame::run();
        Cutscene_Manager::CheckEndCutscene();
    }
    EXPECT_NEAR(frames, 90, 5);
    EXPECT_FALSE(Camera_Cutscene_Animator->getBool(Cutscene_Manager::sequenceParameter));
}

}
