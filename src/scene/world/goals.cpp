#include "engine/core/objects/object.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "menus/widgets/painters.h"
#include "presentation/scenery/net_ripple.h"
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

// The painters give the first sub-mesh the colour of the side that defends the goal.
enum Part { Painted, White };

// A pole with a painted sleeve at each end.
void addPole(MeshKit& kit, Vec3 from, Vec3 to)
{
    constexpr float radius = 0.17f; // Thicker than the ball finds it, or it would vanish from afar.
    const Vec3 sleeve = normalize(to - from) * 1.1f;
    kit.part(White).cylinder(from + sleeve, to - sleeve, radius, radius, 8, false);
    kit.part(Painted).cylinder(from, from + sleeve, radius, radius, 8).cylinder(to - sleeve, to, radius, radius, 8);
}

gfx::MeshRef frameMesh()
{
    constexpr float stay = 0.11f, overhang = 0.17f;
    MeshKit kit;
    addPole(kit, {-postX - overhang, barY, 0}, {postX + overhang, barY, 0});
    for (const float x : {-postX, postX})
        addPole(kit, {x, groundLevel, 0}, {x, barY, 0});

    kit.part(Painted);
    for (const float x : {-postX, postX}) {
        kit.beam({x, barY, 0}, {x, barY, depth}, stay).beam({x, barY, depth}, {x, groundLevel, depth}, stay);
        kit.beam({x, groundLevel, 0}, {x, groundLevel, depth}, stay);
    }
    kit.beam({-postX, groundLevel, depth}, {postX, groundLevel, depth}, stay);
    return kit.build();
}

// A panel of netting, painted in its first row, which hangs slack by `sag` in its middle.
void addPanel(MeshKit& kit, Vec3 corner, Vec3 up, Vec3 across, int bands, Vec3 sag)
{
    constexpr int rows = 4;
    constexpr float cell = 0.45f;
    const Vec2 pieces(bands, rows);
    const Vec2 cells = max(round(Vec2{length(across), length(up)} / pieces / cell), 1.0f);
    const auto knot = [&](int band, int row) {
        const Vec2 share = Vec2(band, row) / pieces, slack = sin(share * maths::pi);
        return corner + across * share.x + up * share.y + sag * std::sqrt(std::abs(slack.x * slack.y));
    };
    for (int row = 0; row < rows; ++row) {
        kit.part(row == 0 ? Painted : White);
        for (int band = 0; band < bands; ++band)
            kit.quad(knot(band, row), knot(band, row + 1), knot(band + 1, row + 1), knot(band + 1, row), cells);
    }
}

gfx::MeshRef nettingMesh()
{
    const Vec3 height{0, barY - groundLevel, 0}, width{2 * postX, 0, 0}, back{0, 0, depth};
    MeshKit kit;
    // A mat of solid cord, since the high cameras see more of the ground than of the frame.
    const Vec3 corner{-postX, groundLevel + 0.02f, 0};
    kit.part(Painted).quad(corner, corner + back, corner + back + width, corner + width, {});
    addPanel(kit, {-postX, groundLevel, depth}, height, width, 9, {0, 0, 0.3f});
    addPanel(kit, {-postX, barY, depth}, -back, width, 9, {0, -0.25f, 0});
    for (const float x : {-postX, postX})
        addPanel(kit, {x, groundLevel, 0}, height, back, 3, {});
    return kit.build();
}

gfx::MaterialRef nettingMaterial()
{
    const gfx::Picture cell = gfx::Picture::paint({32, 32}, [](Vec2 at) {
        const Vec2 fromCentre = abs(at - 0.5f);
        return colors::white.withAlpha(std::max(fromCentre.x, fromCentre.y) > 0.43f ? 0.85f : 0.04f);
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
    const gfx::MaterialRef gloss = gfx::makeMaterial({.name = "Posts", .vividness = 1});
    posts.add<gfx::MeshRenderer>(frameMesh(), std::vector{gloss, gloss}).receivesShadows = false;
    posts.add<GUIColorMaterial>();

    const auto addCollider = [&](const char* name, Vec3 centre, float length) -> Object& {
        Object& pole = goal.addChild(name);
        pole.setLocalPosition(centre);
        pole.add<Collider>(Shape::capsule(postRadius, length + 2 * postRadius), postBounce);
        return pole;
    };
    addCollider("Post_01", {-postX, (barY + groundLevel) / 2, 0}, barY - groundLevel);
    addCollider("Post_02", {postX, (barY + groundLevel) / 2, 0}, barY - groundLevel);
    addCollider("Crossbar", {0, barY, 0}, 2 * postX).setLocalEuler({0, 0, 90});
}

void addNetting(Object& goal)
{
    Object& netting = goal.addChild("Netting");
    const gfx::MaterialRef cord = nettingMaterial();
    auto& renderer = netting.add<gfx::MeshRenderer>(nettingMesh(), std::vector{cord, cord});
    renderer.castsShadows = renderer.receivesShadows = false;
    netting.add<GUIColorMaterial>();
    netting.add<NetRipple>();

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
    floor.color(Color::bytes(10, 50, 40, 110)).tile({0, groundLevel + 0.01f, depth / 2}, {2 * postX, depth});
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
