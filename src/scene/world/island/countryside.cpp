/*
 * Builds lanes, a lighthouse, a barn and cottages, then scatters trees over the meadow that is
 * left. Both builders share the site: the first takes ground with its lanes and plots, and the
 * second tests a spot against the taken circles before planting, so it has to run later. A plot's
 * frame holds until its scope ends, which is why each building has a block or loop body of its
 * own.
 */
#include "scene/models/scenery/buildings.h"
#include "scene/models/scenery/nature.h"
#include "scene/models/scenery/palette.h"
#include "scene/world/island/site.h"
#include "scene/world/world.h"

namespace scene::island {
namespace {

using namespace paints;

constexpr Color gravel = Color::bytes(230, 212, 170);

constexpr struct {
    Vec2 place;
    float heading;
} cottages[] = {{{126, 122}, 230},  {{88, 108}, 140},   {{100, 84}, 320}, {{-104, -22}, 20}, {{-62, -116}, 110},
                {{-82, -138}, 130}, {{-98, -108}, 150}, {{18, 122}, 170}, {{44, 118}, 200},  {{-104, 36}, 100}};

// Trees gather in woods and leave glades between them.
float woodedness(Vec2 place)
{
    // The result lies between -1.3 and 1.3. The weaker, slanted wave breaks up the regular pattern
    // of the first.
    return std::sin(place.x * 0.047f + 1) * std::cos(place.y * 0.052f) + std::sin((place.x - place.y) * 0.021f) * 0.3f;
}

}

void buildCountryside(Site& site, MeshKit& kit)
{
    site.layLane(kit, {{63, 79}, {82, 92}, {100, 98}, {114, 118}, {126, 134}, {138, 136}}, 4, gravel);
    site.layLane(kit, {{-66, 0}, {-90, 0}, {-108, -4}, {-120, -14}}, 4, gravel);
    site.layLane(kit, {{-63, -79}, {-78, -94}, {-76, -116}, {-92, -128}, {-106, -134}}, 4, gravel);

    {
        const auto frame = site.plot(kit, {143, 137}, 0, 12, 1.2f);
        models::lighthouse(kit);
    }
    {
        const auto frame = site.plot(kit, {-112, 12}, 170, 10);
        models::barn(kit, coral);
    }
    for (int number = 0; const auto& [place, heading] : cottages) {
        const auto frame = site.plot(kit, place, heading, 7);
        models::house(kit, nth(walls, number), nth(roofs, number), 1);
        ++number;
    }
}

void plantWoods(Site& site, MeshKit& kit)
{
    constexpr int mostTrees = 155, attempts = 4000;
    constexpr float streetWidth = 15, treeLine = 9;
    rng::Stream& random = site.random;
    // The cap on attempts ends the loop even when too few spots qualify, so there may be fewer
    // trees than the limit.
    for (int attempt = 0, trees = 0; attempt < attempts && trees < mostTrees; ++attempt) {
        const Vec2 place{random.real(-200, 160), random.real(-170, 220)};
        // The random threshold frays the edges of the woods: a woodedness of 0.9 or more passes,
        // and one below -0.9 never does.
        if (distanceFromPlaza(place) < streetWidth || woodedness(place) < random.real(-0.9f, 0.9f))
            continue;
        const Terrain::Spot spot = site.terrain.at(place);
        // Trees are tested and plotted with radius 3 whatever their size, so two trunks stand at
        // least 6 apart.
        if (spot.cover != Terrain::Cover::Meadow || !site.isFree(place, 3))
            continue;

        const float size = random.real(0.85f, 1.4f);
        if (spot.position.y < groundLevel)
            kit.color(meadow.shaded(0.84f)).disc(spot.position + Vec3{size, 0.08f, 0}, 3.2f * size, 6);
        const auto frame = site.plot(kit, place, random.real(0, 360), 3, size);
        // The threshold varies from -3.6 to 9, so pines grow more common with height and are the
        // only trees above 9.
        if (spot.position.y > random.real(-0.4f, 1) * treeLine)
            models::pine(kit, nth(needles, trees));
        else
            models::leafyTree(kit, trees % 11 == 0 ? blossom : trees % 13 == 0 ? butter : nth(leaves, trees));
        ++trees;
    }
}

}
