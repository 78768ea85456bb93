#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "menus/widgets/painters.h"
#include "scene/models/mesh_kit.h"
#include "scene/world/world.h"
#include "shell/football.h"

// A goal's origin is the middle of its goal line, and its net lies towards +z.
namespace scene {
namespace {

using physics::Collider;
using physics::Shape;

constexpr float postRadius = 0.1f;
constexpr float postBounce = 0.6f;
constexpr float mouthTop = 3.25f;
constexpr float postX = Football::pitchGoalDown.xMax() + postRadius;
constexpr float barY = mouthTop + postRadius;
constexpr float depth = Football::pitchGoalDown.height;

gfx::MeshRef frameMesh()
{
    constexpr float drawnRadius = 0.18f; // Thicker than the ball finds them, or they would vanish from afar.
    constexpr float stay = 0.1f;
    MeshKit kit;
    kit.cylinder({-postX - drawnRadius, barY, 0}, {postX + drawnRadius, barY, 0}, drawnRadius, drawnRadius, 6);
    for (const float x : {-postX, postX})
        kit.cylinder({x, groundLevel, 0}, {x, barY, 0}, drawnRadius, drawnRadius, 6, false);

    kit.color(colors::white.shaded(0.8f));
    for (const float x : {-postX, postX}) {
        kit.beam({x, barY, 0}, {x, barY, depth}, stay).beam({x, barY, depth}, {x, groundLevel, depth}, stay);
        kit.beam({x, groundLevel, 0}, {x, groundLevel, depth}, stay);
    }
    for (const float y : {groundLevel, barY})
        kit.beam({-postX, y, depth}, {postX, y, depth}, stay);
    return kit.build();
}

gfx::MeshRef nettingMesh()
{
    constexpr float cell = 0.5f;
    MeshKit kit;
    const auto panel = [&](Vec3 corner, Vec3 up, Vec3 across) {
        kit.quad(corner, corner + up, corner + up + across, corner + across,
                 round(Vec2{length(across), length(up)} / cell));
    };
    const Vec3 height{0, barY - groundLevel, 0}, width{2 * postX, 0, 0}, back{0, 0, depth};
    panel({-postX, groundLevel, depth}, height, width);
    panel({-postX, groundLevel, 0}, height, back);
    panel({postX, groundLevel, 0}, height, back);
    panel({-postX, barY, 0}, back, width);
    return kit.build();
}

gfx::MaterialRef nettingMaterial()
{
    const gfx::Picture cell = gfx::Picture::paint({32, 32}, [](Vec2 at) {
        const Vec2 fromCentre = abs(at - 0.5f);
        return colors::white.withAlpha(std::max(fromCentre.x, fromCentre.y) > 0.42f ? 1 : 0.1f);
    });
    const gfx::Sampling tiled{.repeats = true, .hasMipmaps = true};
    return gfx::makeMaterial({.name = "Netting",
                              .texture = std::make_shared<gfx::Texture>(cell, tiled),
                              .blend = gfx::Blend::Alpha,
                              .isLit = false,
                              .isTwoSided = true});
}

void addFrame(Object& goal)
{
    Object& posts = goal.addChild("Posts");
    // Unlit, so that the sides' colours are as bright on the frame as on their markers.
    posts.add<gfx::MeshRenderer>(frameMesh(), gfx::makeMaterial({.name = "Posts", .isLit = false})).receivesShadows =
        false;
    posts.add<GUIColorMaterial>();

    const auto addPole = [&](const char* name, Vec3 centre, float length) -> Object& {
        Object& pole = goal.addChild(name);
        pole.setLocalPosition(centre);
        pole.add<Collider>(Shape::capsule(postRadius, length + 2 * postRadius), postBounce);
        return pole;
    };
    addPole("Post_01", {-postX, (barY + groundLevel) / 2, 0}, barY - groundLevel);
    addPole("Post_02", {postX, (barY + groundLevel) / 2, 0}, barY - groundLevel);
    addPole("Crossbar", {0, barY, 0}, 2 * postX).setLocalEuler({0, 0, 90});
}

void addNetting(Object& goal)
{
    Object& netting = goal.addChild("Netting");
    auto& renderer = netting.add<gfx::MeshRenderer>(nettingMesh(), nettingMaterial());
    renderer.castsShadows = renderer.receivesShadows = false;
    netting.add<GUIColorMaterial>();

    // The panels begin behind the frame, so that a ball at the frame rings it.
    constexpr float thickness = 2 * postRadius, front = 2 * postRadius, rear = depth + thickness;
    constexpr float height = barY - groundLevel, middleY = (barY + groundLevel) / 2, middleZ = (front + rear) / 2;
    netting.add<Collider>(Shape::box({2 * postX, height, thickness}, {0, middleY, depth + thickness / 2}));
    netting.add<Collider>(Shape::box({2 * postX + thickness, thickness, rear - front}, {0, barY, middleZ}));
    for (const float x : {-postX, postX})
        netting.add<Collider>(Shape::box({thickness, height, rear - front}, {x, middleY, middleZ}));
}

// The space that a scored ball is in. Its floor marks the goal when the frame is not drawn.
void addMouth(Object& goal)
{
    constexpr float width = Football::pitchGoalDown.width, bottom = groundLevel - 0.5f;
    Object& net = goal.addChild("Net");
    net.add<Collider>(Shape::box({width, mouthTop - bottom, depth}, {0, (mouthTop + bottom) / 2, depth / 2}), 0, false);

    MeshKit floor;
    floor.color(Color::bytes(30, 70, 50, 70)).tile({0, groundLevel + 0.01f, depth / 2}, {2 * postX, depth});
    auto& renderer = net.add<gfx::MeshRenderer>(floor.build(), gfx::flatMaterial());
    renderer.sortingOrder = -15;
    renderer.castsShadows = renderer.receivesShadows = false;
}

void addGoal(Object& pitch, const char* name, float end)
{
    Object& goal = pitch.addChild(name);
    goal.setLocalPosition({0, 0, end * Football::pitchBounds.yMax()});
    if (end < 0)
        goal.setLocalRotation({0, 0, 1, 0}); // An exact half turn keeps the mouth exactly on the goal line.
    addFrame(goal);
    addNetting(goal);
    addMouth(goal);
}

}

void authorGoals(Object& pitch)
{
    addGoal(pitch, "Goal_01", 1);
    addGoal(pitch, "Goal_02", -1);
}

}
