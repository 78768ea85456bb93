/*
 * Assembles the island in one pass: terrain, sea, traffic, two groups of districts and last the
 * clouds. One site goes from builder to builder with the terrain, the ground already taken and the
 * random stream, so the order of the calls shapes the result. Each district fills a mesh kit of
 * its own, which becomes a child object of its group.
 */
#include "engine/core/objects/stage.h"
#include "engine/render/renderer.h"
#include "presentation/scenery/combine_mesh.h"
#include "scene/models/scenery/nature.h"
#include "scene/world/island/site.h"
#include "scene/world/world.h"

namespace scene {
namespace {

using namespace island;

struct District {
    const char* name;
    void (*build)(Site&, MeshKit&);
};

// They are white where the light would make them grey.
void addClouds(Site& site, Object& surroundings)
{
    MeshKit kit;
    constexpr Vec3 clouds[] = {{-330, 84, 420}, {-290, 170, 560}, {170, 76, 430}, {-470, 62, 190},
                               {-440, 58, -70}, {-190, 225, 400}, {20, 190, 480}};
    for (const Vec3& place : clouds) {
        const auto frame = kit.at(place, {0, headingOf({place.x, place.z}), 0}, Vec3{site.random.real(1.2f, 1.9f)});
        models::cloud(kit);
    }
    // The material is unlit, so the shading is baked into the vertices: a normal with y of -0.6
    // gives the blue-grey, and one of 0.4 gives full white.
    for (gfx::Vertex& vertex : kit.mesh().vertices)
        vertex.color = gfx::Pixel::of(maths::lerp(Color{0.84f, 0.88f, 0.93f}, colors::white, vertex.normal.y + 0.6f));
    surroundings.addChild("Clouds").add<gfx::MeshRenderer>(kit.build(),
                                                           gfx::makeMaterial({.name = "Cloud", .isLit = false}));
}

Object& addSurroundings(Site& site, const char* name, std::initializer_list<District> districts)
{
    Object& surroundings = stage::create(name);
    surroundings.add<gfx::MeshRenderer>();
    surroundings.add<CombineMeshMaterial>();
    // The kit is new for each district but the site is not, so a later district sees the ground
    // that earlier ones took.
    for (const District& district : districts) {
        MeshKit kit;
        district.build(site, kit);
        show(surroundings.addChild(district.name), kit);
    }
    return surroundings;
}

}

void authorIsland()
{
    Site site;
    MeshKit land;
    show(stage::create("Terrain"), land.add(*site.terrain.mesh()));
    authorSea();
    authorTraffic(site, stage::create("Quillon_Stadium_Moving"));
    addSurroundings(site, "Combined_Surroundings_01",
                    {{"Streets", buildStreets}, {"Town", buildTown}, {"Harbour", buildHarbour}});
    // Woods has to follow Beach and Countryside, because trees avoid only ground that is already
    // taken. The group is kept by reference so that the clouds can hang under it.
    Object& far = addSurroundings(
        site, "Combined_Surroundings_02",
        {{"Beach", buildBeach}, {"Countryside", buildCountryside}, {"Woods", plantWoods}, {"Offshore", buildOffshore}});
    addClouds(site, far);
}

}
