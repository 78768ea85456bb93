#include "presentation/camera/cameras.h"
#include "engine/animation/controller.h"
#include "engine/core/objects/stage.h"
#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "presentation/camera/camera_shake.h"
#include "presentation/camera/camera_stances.h"
#include "presentation/camera/cutscenes.h"
#include "presentation/camera/height_width_ratio.h"
#include "presentation/footballer/penalty_stance.h"
#include "scene/layers.h"
#include "scene/world/world.h"

namespace scene {
namespace {

/// A camera that looks at `aim` from `distance` away, `pitch` degrees downwards along the heading `yaw`.
struct Viewpoint {
    const char* name;
    float distance, pitch, yaw;
    float fieldOfView; ///< Before the camera mode fits it to the orientation.
    Vec3 aim;

    Camera_Stances::Stance stance() const
    {
        const Vec3 euler{pitch, yaw, 0};
        return {aim - maths::fromEuler(euler) * maths::forward * distance, euler};
    }
};

/// A following camera with a stance for each orientation. Looking along the pitch, it stands lower and further back on
/// a wide screen, so that the goal at either end shows between the bars from shooting range; from the side, it stands
/// nearer on an upright screen, so that the pitch's width fills the tall picture rather than the stands.
struct Lengthways {
    Viewpoint view;
    float landscapeDistance, landscapePitch;
    Vec3& home;
};

constexpr Lengthways lengthways[] = {
    {{"Camera Follow Behind", 56, 49, 0, 52, {0, 0, -1.8f}}, 78, 40, Soccer::Camera_Follow_Behind_pos_init},
    {{"Camera Follow Behind High", 72, 60, 0, 50}, 98, 52, Soccer::Camera_Follow_Behind_High_pos_init},
    {{"Camera Follow Retro", 80, 72, 0, 44}, 130, 64, Soccer::Camera_Follow_Retro_pos_init},
    {{"Camera Follow Side", 48, 39, -90, 56, {5, 0, 0}}, 63, 39, Soccer::Camera_Follow_Side_pos_init},
};

// The side views look along -x, so that the user's side plays from left to right in the first half.
constexpr Viewpoint viewpoints[] = {
    {"Camera Follow Isometric", 66, 42, -35, 50},
    {"Camera Follow Overhead", 70, 90, 0, 52},
    {"Camera Follow Overhead Horiz", 70, 90, -90, 34},
    {"Camera Isometric", 170, 34, -60, 60, {2, 0, -2}},
    {"Camera Side", 135, 37, -90, 60, {3, 0, 0}},
    {"Camera Behind", 140, 34, 0, 60, {0, 0, -8}},
    {"Camera Corner", 76, 23, -36, 70},
    {"Camera World", 400, 20, -17, 55, {0, 9, 0}},
};

/// The penalty camera looks over the taker's shoulder. On an upright screen it stands nearer and looks down more
/// steeply, so that the goal and the taker fill the tall picture rather than the stand behind the goal; the crossbar
/// stays just below the banners, which stand high on an upright screen.
constexpr Viewpoint penaltyUpright{"Camera Penalty", 20, 35, 0, 60, {0, 0.5f, 41.5f}};
constexpr Viewpoint penaltyWide{"Camera Penalty", 25, 33, 0, 60, {0, 0.5f, 39.5f}};
Vec3 penaltyHome;

constexpr float overheadHeight = 110;

gfx::Camera& addCamera(const char* name, Vec3 position, Vec3 euler)
{
    Object& object = stage::create(name);
    object.setPosition(position);
    object.setEuler(euler);
    auto& camera = object.add<gfx::Camera>();
    camera.layers = gfx::layerBit(layers::world);
    camera.clear = gfx::Camera::Clear::Depth;
    camera.nearPlane = 2;
    camera.farPlane = 4000;
    camera.setEnabled(false);
    return camera;
}

template <class... Effects>
void addSwitchedOff(Object& object)
{
    (object.add<Effects>().setEnabled(false), ...);
}

gfx::Camera& addMatchCamera(const char* name, Vec3 position, Vec3 euler)
{
    gfx::Camera& camera = addCamera(name, position, euler);
    camera.isMain = true;
    camera.object().add<Camera_Shake>();
    addSwitchedOff<gfx::Blur, gfx::Vignette, gfx::SunShafts, gfx::TiltShift, gfx::DepthOfField, gfx::DistanceBlur>(
        camera.object());
    return camera;
}

Object& addMatchCamera(const Viewpoint& view)
{
    gfx::Camera& camera = addMatchCamera(view.name, view.stance().position, view.stance().euler);
    camera.fieldOfView = view.fieldOfView;
    return camera.object();
}

gfx::Camera& orthographic(gfx::Camera& camera, float size)
{
    camera.isOrthographic = true;
    camera.orthographicSize = size;
    camera.farPlane = 400;
    return camera;
}

// Sequence 1 holds the camera's view for three seconds.
std::shared_ptr<const anim::Controller> cutscenes()
{
    using Cutscene_Manager::endParameter, Cutscene_Manager::sequenceParameter;
    const anim::Motion still = anim::Motion::single([](float) { return anim::Pose{}; }, 3);
    const anim::Condition isAskedFor{sequenceParameter, anim::Condition::Test::Above, 0};

    auto controller = std::make_shared<anim::Controller>();
    controller->parameters = {{sequenceParameter, anim::Parameter::Type::Integer},
                              {endParameter, anim::Parameter::Type::Bool}};
    controller->states = {
        {"Waiting", still, true, {{anim::idOf("Stadium"), {isAskedFor}, 0}}},
        {"Stadium", still, false, {{anim::idOf("Waiting"), {}, 0, 1}}, [] { return std::make_unique<EndCutscene>(); }}};
    return controller;
}

void addInterfaceCameras()
{
    gfx::Camera& boards = orthographic(addCamera("GUI World Camera", {0, overheadHeight, 0}, {90, 0, 0}), 60);
    boards.layers = gfx::layerBit(layers::flatBoards);
    boards.order = 2;

    gfx::Camera& tactics = orthographic(addCamera("GUI Tactics Camera", {-27, 70.3f, -58.2f}, {50, 25, 0}), 90);
    tactics.layers = gfx::layerBit(layers::tacticsBoard);
    tactics.order = 1;
    tactics.replacesMain = true;

    gfx::Camera& overlay = addCamera("GUI Overlay Camera", {}, {});
    overlay.layers = 0;
    overlay.order = 10;
    overlay.carriesOverlay = true;
    overlay.setEnabled(true);
    auto& shakeVignette = overlay.object().add<gfx::Vignette>();
    shakeVignette.darkening = 0.45f;
    shakeVignette.fringing = 0.003f;
    shakeVignette.setEnabled(false);
}

}

void authorCameras()
{
    gfx::Camera& upright = orthographic(addMatchCamera("Main Camera", {0, overheadHeight, 0}, {90, 0, 0}), 60);
    upright.object().add<Camera_HeightWidthRatio>();
    upright.setEnabled(true);
    orthographic(addMatchCamera("Main Camera Horiz", {0, overheadHeight, 0}, {90, -90, 0}), 44);

    for (const auto& [view, distance, pitch, home] : lengthways) {
        Viewpoint inLandscape = view;
        inLandscape.distance = distance;
        inLandscape.pitch = pitch;
        addMatchCamera(view).add<Camera_Stances>(view.stance(), inLandscape.stance(), home);
    }
    for (const Viewpoint& view : viewpoints)
        addMatchCamera(view);
    penaltyHome = penaltyUpright.stance().position;
    addMatchCamera(penaltyUpright).add<Camera_Stances>(penaltyUpright.stance(), penaltyWide.stance(), penaltyHome);

    stage::create("Penalty Stance").add<PenaltyStance>();

    gfx::Camera& cutscene = addCamera("Camera Cutscene", {0, 40, -110}, {20, 0, 0});
    cutscene.order = 1;
    cutscene.replacesMain = true;
    cutscene.object().add<anim::Animator>(cutscenes());

    addInterfaceCameras();
}

}
