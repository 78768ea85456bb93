#include "engine/core/objects/stage.h"
#include "engine/render/renderer.h"
#include "presentation/scenery/water.h"
#include "scene/world/island/site.h"

namespace scene::island {
namespace {

/// A loop of the sea's corners round the island, and the colour of the water just inside it.
struct Ring {
    float offshore;
    int corners;
    Color color;
    float opacity = 1;
};

constexpr Color openSea = Color::bytes(66, 160, 196);

// The farthest rings fade into the sky, so that the world has no edge whatever the hour and the colour scheme.
constexpr Ring rings[] = {
    {-7, 80, {}},
    {3, 80, Color::bytes(240, 250, 246)},
    {12, 80, Color::bytes(140, 222, 212)},
    {26, 60, Color::bytes(104, 204, 208)},
    {46, 48, Color::bytes(84, 184, 204)},
    {72, 48, Color::bytes(72, 170, 200)},
    {104, 48, openSea},
    {144, 40, openSea},
    {195, 40, openSea},
    {260, 32, openSea},
    {420, 32, openSea, 0.9f},
    {750, 24, openSea, 0.6f},
    {1300, 24, openSea, 0.25f},
    {2200, 24, openSea, 0},
};

std::vector<gfx::Vertex> cornersOf(const Ring& ring, rng::Stream& random)
{
    constexpr float meanShore = 175, roundFrom = 300;
    std::vector<gfx::Vertex> corners;
    for (int i = 0; i < ring.corners; ++i) {
        const float heading = (i + (ring.offshore > 20 ? random.real(-0.3f, 0.3f) : 0)) * 360 / ring.corners;
        const float shore = maths::lerp(shoreDistance(heading), meanShore, ring.offshore / roundFrom);
        const float wobble = ring.opacity < 1 ? 0 : random.real(-1, 1) * (0.8f + 0.07f * ring.offshore);
        corners.push_back({.position = atHeight(towards(heading, shore + ring.offshore + wobble), 0),
                           .color = gfx::Pixel::of(colors::white.withAlpha(ring.opacity))});
    }
    corners.push_back(corners.front());
    return corners;
}

// Goes round both loops together, always stepping along the one that is behind.
void addBand(gfx::Mesh& mesh, const std::vector<gfx::Vertex>& inner, const std::vector<gfx::Vertex>& outer,
             const Ring& ring, rng::Stream& random)
{
    const std::size_t innerSteps = inner.size() - 1, outerSteps = outer.size() - 1;
    for (std::size_t in = 0, out = 0; in < innerSteps || out < outerSteps;) {
        const bool stepsOuter = (2 * out + 1) * innerSteps <= (2 * in + 1) * outerSteps;
        const Color color = ring.color.shaded(1 + random.real(-0.03f, 0.03f) * ring.opacity);
        for (gfx::Vertex corner : {inner[in], outer[out], stepsOuter ? outer[out + 1] : inner[in + 1]}) {
            corner.color = gfx::Pixel::of(corner.color.color() * color);
            mesh.subMeshes[ring.opacity < 1].push_back(static_cast<std::uint32_t>(mesh.vertices.size()));
            mesh.vertices.push_back(corner);
        }
        ++(stepsOuter ? out : in);
    }
}

gfx::Mesh seaMesh()
{
    rng::Stream random(3);
    gfx::Mesh mesh;
    mesh.subMeshes.resize(2);
    std::vector<gfx::Vertex> inner;
    for (const Ring& ring : rings) {
        std::vector<gfx::Vertex> outer = cornersOf(ring, random);
        if (!inner.empty())
            addBand(mesh, inner, outer, ring, random);
        inner = std::move(outer);
    }
    return mesh;
}

// A pale dome far out, thickest at the horizon, which sets the sea off from the sky.
gfx::MeshRef mistMesh()
{
    constexpr float thickest = 0.62f, top = 1000;
    MeshKit kit;
    kit.lathe({}, {{2100, top}, {2500, 450}, {2600, 0}, {1300, -20}, {520, -20}}, 20);
    for (gfx::Vertex& vertex : kit.mesh().vertices) {
        const float thinning = vertex.position.y > 0 ? vertex.position.y / top : 0;
        vertex.color = gfx::Pixel::of(Color::bytes(216, 246, 250).withAlpha(thickest * (1 - thinning)));
    }
    return kit.build();
}

// The moving sea foams where it meets the land and what stands in it; the still one, at lower draw levels, does not.
gfx::MeshRenderer& addSea(const char* name, const gfx::Mesh& mesh, bool blendsEdges)
{
    Object& sea = stage::create(name);
    sea.setPosition(maths::up * seaLevel);
    const gfx::MaterialRef water =
        blendsEdges ? gfx::makeMaterial({.name = "Sea", .shader = "water", .readsDepth = true}) : gfx::plainMaterial();
    auto& surface = sea.add<gfx::MeshRenderer>(std::make_shared<gfx::Mesh>(mesh), water);
    surface.materials.push_back(gfx::makeMaterial({.name = "Haze", .blend = gfx::Blend::Alpha}));
    surface.castsShadows = surface.receivesShadows = false;

    auto& mist = sea.addChild("Mist").add<gfx::MeshRenderer>(
        mistMesh(), gfx::makeMaterial({.name = "Mist", .blend = gfx::Blend::Alpha, .isLit = false}));
    mist.sortingOrder = -30;
    mist.castsShadows = mist.receivesShadows = false;
    return surface;
}

}

void authorSea()
{
    const gfx::Mesh calm = seaMesh();
    auto& waves = addSea("Water_LowPoly", calm, true).object().add<Water_LowPoly>();
    waves.waveFrequency = 0.22f;
    waves.waveHeight = 0.7f;
    waves.waveLength = 37;
    waves.CalcWave(*addSea("Water_LowPoly_Static", calm, false).mesh, 0);
}

}
