/*
 * Builds the sky out of a backdrop camera that draws the sky layer alone, two unlit glowing balls
 * that carry lights for the world layer, and the object that runs the day-night cycle. The sun
 * also gets a component that recolours its ambient tint after each update, from the direction its
 * light points in.
 */
#include "engine/core/objects/stage.h"
#include "engine/render/camera.h"
#include "engine/render/glow.h"
#include "engine/render/light.h"
#include "presentation/scenery/day_night_cycle.h"
#include "presentation/scenery/gradient_background.h"
#include "scene/layers.h"
#include "scene/models/mesh_kit.h"
#include "scene/world/world.h"

namespace scene {
namespace {

/// Turns the ambient light from white through gold to the blue of night as the light beside it, the sun, sinks.
class Twilight : public Component {
public:
    static constexpr Color night{0.4f, 0.48f, 0.8f}, sunset{1, 0.82f, 0.76f};

    void lateUpdate() override
    {
        // Light travels along the forward axis, so this is 1 when it shines straight down, 0 when
        // it is level and negative below the horizon.
        const float height = -object().forward().y;
        const Color low = maths::lerp(night, sunset, maths::inverseLerp(-0.05f, 0.25f, height));
        // At a height of 0.25 the lower blend has just reached `sunset` and this one is about to
        // leave it, so the two join without a jump.
        object().get<gfx::Light>()->ambientTint =
            maths::lerp(low, colors::white, maths::inverseLerp(0.25f, 0.5f, height));
    }
};

void addBackdrop()
{
    Object& object = stage::create("Camera_Background");
    auto& camera = object.add<gfx::Camera>();
    camera.layers = gfx::layerBit(layers::sky);
    camera.order = -1;
    camera.fieldOfView = 59.9f; // Just inside the gradient's top and bottom edges.

    auto& gradient = object.add<Camera_GradientBackground>();
    gradient.gradientLayer = layers::sky;
    gradient.material = gfx::makeMaterial({.name = "Sky", .isLit = false, .ignoresDepth = true});
}

gfx::Light& addBody(const char* name, float radius, Color lightColor, float intensity, Color glow)
{
    Object& body = stage::create(name);
    auto& light = body.add<gfx::Light>();
    light.color = lightColor;
    light.intensity = intensity;
    light.layers = gfx::layerBit(layers::world);

    auto& sphere = body.add<gfx::MeshRenderer>(MeshKit().ball({}, Vec3{radius}, 1).build(),
                                               gfx::makeMaterial({.name = name, .isLit = false}));
    sphere.castsShadows = sphere.receivesShadows = false;
    body.add<gfx::Halo>(5 * radius, glow);
    body.add<gfx::LensFlare>(glow);
    return light;
}

}

void authorSky()
{
    addBackdrop();
    addBody("Sun", 24, Color::bytes(255, 244, 214), 1, Color::bytes(255, 226, 160, 230)).object().add<Twilight>();
    // No Twilight rewrites the moon's tint, so it is set once here.
    addBody("Moon", 16, {0.75f, 0.8f, 1}, 0.25f, Color::bytes(190, 200, 255, 130)).ambientTint = Twilight::night;
    stage::create("DayNightCycle").add<DayNightCycle>();
}

}
