/*
 * Drives the match from the engine's callbacks. Creation spawns the ball and loads the texts,
 * start finds the scenery and cameras, and update runs the game state before it turns to cameras,
 * markers, lessons and blur, so that these work on the state it leaves. lateUpdate sorts both
 * sides and then assigns the controlled footballers, but not while the game is paused.
 */
#include "match/controller.h"

#include "engine/core/clocks.h"
#include "engine/ui/graphics/image.h"
#include "match/ball/ball.h"
#include "match/flow/steps.h"
#include "match/follow_camera.h"
#include "match/markers.h"
#include "match/match.h"
#include "menus/tutorial/tutorial.h"
#include "presentation/camera/camera_effects.h"
#include "presentation/camera/camera_modes.h"
#include "presentation/camera/camera_stances.h"
#include "presentation/camera/cameras.h"
#include "presentation/camera/cutscenes.h"
#include "presentation/scenery/scenery.h"
#include "screens/squad/tactics_screen.h"
#include "screens/visibility.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "shell/save/analytics.h"
#include "shell/startup/bootstrap.h"
#include "shell/texts/strings.h"
#include "squad/team.h"

using Football::Game_State;

namespace Soccer {
namespace {

/// Degrees by which the penalty camera's view is narrower on a wide screen.
constexpr float landscapeNarrowing = 25;

bool isTakingPenalties()
{
    const Match* match = matchCurrent.get();
    // No match counts as no penalties. A shoot-out needs both flags, while penalty practice counts
    // by its type alone.
    return match && ((match->match_in_Penalties && match->match_in_Penalties_init) ||
                     match->type == Football::Match_Type::PRACTICE_PENALTIES);
}

void switchPenaltyCamera()
{
    const bool isWanted = isTakingPenalties();
    if (isWanted && !Camera_Penalty->isEnabled()) {
        if (gfx::Camera* main = gfx::Camera::main())
            main->setEnabled(false);
        Camera_Penalty->setEnabled(true);
        if (auto* stances = Camera_Penalty->object().tryGet<Camera_Stances>())
            stances->fitTo(Game_GlobalVar::screenPortrait);
        // Worked out from the initial value, so repeated switching does not add up: an initial 60
        // becomes 35 in landscape each time and stays 60 in portrait.
        Camera_Penalty->fieldOfView =
            Camera_Penalty_fov_init - (Game_GlobalVar::screenPortrait ? 0 : landscapeNarrowing);
    } else if (!isWanted && Camera_Penalty->isEnabled()) {
        Camera_Penalty->setEnabled(false);
        GUI_OnSlider::SetCamera("Soccer.Update: turn off Camera_Penalty", true);
    }
    // Outside both branches, so the stands' colliders follow isWanted at every update, not just
    // when the camera changes.
    for (const Ref<physics::Collider>& stand : Stadium_Collision)
        stand->setEnabled(isWanted);
}

// A pause that a banner or a sliding panel holds leaves the picture as it is.
void blurBehindMenus()
{
    using namespace Game_GlobalVar;
    if (!gamePaused) {
        // exchange hands back the old value, so gamePaused_GUIMove is cleared once, on the first
        // update after a blurred pause.
        if (std::exchange(screenBlur, false))
            gamePaused_GUIMove = false;
    } else if (!gamePaused_GUIMove && !gamePaused_Override) {
        // A replay and the tactics screen stay sharp even though the game is paused.
        screenBlur = State != Game_State::REPLAY && !GUI_Manager::isShown(GUI_Manager::gui_Screen_Tactics);
    }
}

void forBothSides(void (Team::*step)())
{
    (*teamPlayer.*step)();
    (*teamOpponent.*step)();
}

}

void Controller::onCreate()
{
    soccer = this;
    SpawnBall();
    Strings::LoadAllStrings();
}

void Controller::start()
{
    FindScenery();
    FindCameras();
    CreateMarkers();
}

void Controller::update()
{
    RunState();

    switchPenaltyCamera();
    analytics.timePlayed += clocks::frameTime();
    Match::updatePlayerMarkers();
    // Relies on the order of the enum's values.
    if (State >= Game_State::START)
        Tutorial_Manager::stepLessons();
    CameraFollow();
    Cutscene_Manager::CheckEndCutscene();
    blurBehindMenus();
    UpdateCameraEffects();
    // Cleared last, so the steps above can still see it during this update.
    Game_GlobalVar::FakeEvent_GUIMoveExit = false;
}

void Controller::lateUpdate()
{
    if (State == Game_State::KICK_OFF || State == Game_State::KICK_OFF_WAIT)
        forBothSides(&Team::sortPlayerByDistance);
    if (Game_GlobalVar::gamePaused || !isPlaying())
        return;

    // Each step is finished for both sides before the next begins, so control is assigned with
    // both orders up to date.
    forBothSides(&Team::sortPlayerByDistance);
    forBothSides(&Team::sortPlayerByFurthestForward);
    forBothSides(&Team::assignControlledPlayer);
}

void Controller::onPause(bool paused)
{
    OnApplicationPause(paused);
}

void Controller::onQuit()
{
    OnApplicationQuit();
}

}
