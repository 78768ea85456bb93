#include "scene/ball_template.h"

#include "engine/core/objects/stage.h"
#include "engine/render/lines.h"
#include "engine/render/particles.h"
#include "engine/render/texture.h"
#include "match/ball/ball.h"
#include "presentation/camera/cameras.h"
#include "scene/models/flames.h"
#include "scene/models/mesh_kit.h"

namespace scene {
namespace {

/// A little larger than the body that bounces, so that it can be followed from the high cameras.
constexpr float drawnRadius = 0.36f;
constexpr Color leather = Color::bytes(255, 255, 255);
constexpr Color patch = Color::bytes(51, 51, 51);

Vec3 onBall(Vec3 direction)
{
    return maths::normalized(direction) * drawnRadius;
}

/// Where the seam between two panels crosses an icosahedron's edge.
Vec3 thirdOfTheWay(Vec3 from, Vec3 to)
{
    return onBall(maths::lerp(from, to, 1.0f / 3));
}

// A football is an icosahedron with its corners cut off: each face leaves a light hexagon, and a fifth of a dark
// pentagon at each of its corners.
gfx::MeshRef footballMesh()
{
    MeshKit kit;
    const std::vector<Vec3> corners = sphereCorners(0);
    for (std::size_t face = 0; face < corners.size(); face += 3) {
        const Vec3 centre = onBall(corners[face] + corners[face + 1] + corners[face + 2]);
        for (std::size_t i = 0; i < 3; ++i) {
            const Vec3 corner = corners[face + i];
            const Vec3 next = corners[face + (i + 1) % 3];
            const Vec3 previous = corners[face + (i + 2) % 3];
            const Vec3 leaving = thirdOfTheWay(corner, next);
            const Vec3 arriving = thirdOfTheWay(corner, previous);
            kit.color(patch).triangle(onBall(corner), leaving, arriving);
            kit.color(leather).triangle(centre, arriving, leaving);
            kit.triangle(centre, leaving, thirdOfTheWay(next, corner));
        }
    }
    return kit.build();
}

// Seen from behind, a carrier hides the ball at his feet; this lets it show faintly through him.
void addGhost(Object& ball, gfx::MeshRef mesh)
{
    const gfx::MaterialRef seeThrough =
        gfx::makeMaterial({.name = "Ball_Ghost", .blend = gfx::Blend::Alpha, .ignoresDepth = true});
    auto& ghost = ball.addChild("Ghost").add<gfx::MeshRenderer>(std::move(mesh), seeThrough);
    ghost.castsShadows = ghost.receivesShadows = false;
    ghost.sortingOrder = 6;
    // From as near as the penalty camera it would seem to be stuck to his shorts.
    ghost.beforeDrawing = [self = Ref(ghost)] {
        self->setColor(colors::white.withAlpha(Soccer::Camera_Penalty->isEnabled() ? 0 : 0.55f));
    };
}

void addTrail(Object& ball, std::string name, Color color, float width, float seconds)
{
    auto& trail = ball.addChild(std::move(name)).add<gfx::TrailRenderer>();
    trail.startWidth = width;
    trail.endWidth = width / 4;
    trail.startColor = color;
    trail.endColor = color.withAlpha(0);
    trail.seconds = seconds;
}

void addFire(Object& ball)
{
    gfx::ParticleSystem& fire = addFlames(ball.addChild("Ball_ParticleSystem"), 1.3f);
    fire.rate = 60;
    fire.sortingOrder = 7;

    auto& smoke = ball.addChild("Ball_Smoke_ParticleSystem").add<gfx::ParticleSystem>();
    smoke.rate = 18;
    smoke.lifetime = 0.9f;
    smoke.startSize = 0.3f;
    smoke.endSize = 1;
    smoke.startColor = Color::bytes(70, 70, 70, 110);
    smoke.endColor = Color::bytes(150, 150, 150, 0);
}

Color softShadow(Vec2 point)
{
    const float fromCentre = 2 * distance(point, Vec2(0.5f));
    return colors::white.withAlpha(glm::smoothstep(1.0f, 0.25f, fromCentre));
}

}

Object& makeBallTemplate()
{
    Object& ball = stage::createTemplate("Ball");
    const gfx::MeshRef mesh = footballMesh();
    ball.add<gfx::MeshRenderer>(mesh, gfx::makeMaterial({.name = "Ball", .vividness = 1})).castsShadows = false;
    addGhost(ball, mesh);
    ball.add<physics::RigidBody>();
    ball.add<Ball>();

    addTrail(ball, "Trail_Normal", colors::white.withAlpha(0.8f), 0.5f, 0.35f);
    addTrail(ball, "Trail_Orange", Color::bytes(255, 140, 40, 220), 0.6f, 0.5f);
    addFire(ball);
    ball.addChild("Handle_Right").setLocalPosition({drawnRadius, 0, 0});
    ball.addChild("Handle_Left").setLocalPosition({-drawnRadius, 0, 0});
    return ball;
}

void addBallShadow()
{
    Object& shadow = stage::create("Ball_Shadow");
    shadow.setEuler({90, 0, 0});
    shadow.add<gfx::SpriteRenderer>(gfx::paintSprite({64, 64}, softShadow, 0.9f), colors::black, 5);
}

}
