/*
 * Builds the paving round the stadium, the ring road with its car park, and the four streets of
 * houses along it. The sizes grow outwards from halfPlaza: the road's inner edge lies on the
 * plaza's edge, and the kerbs follow from the road. ringRoad gives the corners for the asphalt,
 * the pavement and the lanes that the traffic drives, so a change there moves them together.
 * Buildings go through Site::plot, which takes their ground and moves the kit there while the
 * returned frame lives.
 */
#include "presentation/scenery/props.h"
#include "scene/models/scenery/buildings.h"
#include "scene/models/scenery/nature.h"
#include "scene/models/scenery/palette.h"
#include "scene/models/scenery/vehicles.h"
#include "scene/world/island/site.h"
#include "scene/world/world.h"

namespace scene::island {
namespace {

using namespace paints;

constexpr float roadWidth = 9;
// The road's centre line, at (62.5, 78.5).
constexpr Vec2 halfRing = halfPlaza + roadWidth / 2;
/// The pitch and its apron fill this.
constexpr Vec2 halfHole{38, 54};

/// One side of the ring road, with a letter for each plot along it, clockwise: a House, a Tall house, Flats, the
/// Church, a tree (*) or nothing. The cameras stand in the south and the east, so those sides are kept low.
struct Street {
    float heading;
    std::string_view plots;
};

// buildTown reads the sides in this order and expects them to alternate between north or south and
// east or west. The gap in the east holds the car park, the one in the south the lane to the beach
// side.
constexpr Street streets[] = {{0, "HT*FFCFT*T"}, {90, "HH*       *H*"}, {180, "*HT  HTH*H"}, {270, "HTFF*F FFTF*T"}};
constexpr float plotWidth = 13;

/// The ground between two rectangles about the centre spot.
void addBorder(MeshKit& kit, Vec2 halfInner, Vec2 halfOuter)
{
    const Vec2 middle = (halfOuter + halfInner) / 2.0f, width = halfOuter - halfInner;
    // The side strips run the full length and the end strips fit between them, so nothing
    // overlaps. For the outermost border that makes tiles of 6 by 148 and 104 by 6.
    for (const float side : {-1.0f, 1.0f}) {
        kit.tile({side * middle.x, groundLevel, 0}, {width.x, 2 * halfOuter.y});
        kit.tile({0, groundLevel, side * middle.y}, {2 * halfInner.x, width.y});
    }
}

// The stands cover the track and the lawn, which show when the stadium is switched off.
void addPlaza(MeshKit& kit)
{
    // The three borders meet edge to edge. The hole has the same size as halfApron in pitch.cpp,
    // so the two must change together.
    addBorder(kit.color(Color::bytes(214, 150, 120)), halfHole, halfHole + 4.0f);
    addBorder(kit.color(meadow), halfHole + 4.0f, halfPlaza - 6.0f);
    addBorder(kit.color(Color::bytes(222, 214, 198)), halfPlaza - 6.0f, halfPlaza);
}

void addRing(MeshKit& kit, float from, float to, float lift)
{
    const auto edge = [&](float outwards) { return PathFollower::routeThrough(ringRoad(outwards)); };
    // The frame needs a name: the lift lasts as long as it lives.
    const auto frame = kit.at(maths::up * lift);
    kit.loft(edge(to), edge(from));
}

void addCentreLine(MeshKit& kit)
{
    constexpr float dashSpacing = 9;
    kit.color(chalk);
    for (int side = 0; side < 4; ++side) {
        const auto frame = kit.at({}, {0, side * 90.0f, 0});
        // Taking one off leaves the bends unmarked. The short sides get 5 dashes either way of the
        // middle, 11 in total, and the long ones 7 and 15.
        const int dashes = static_cast<int>(halfRing[side % 2] / dashSpacing - 1);
        for (int dash = -dashes; dash <= dashes; ++dash)
            kit.tile({dash * dashSpacing, groundLevel + 0.1f, halfRing[1 - side % 2]}, {4, 0.5f});
    }
}

void addCarPark(Site& site, MeshKit& kit)
{
    constexpr int bays = 13;
    constexpr float bayWidth = 4.2f, x = halfRing.x + 13;
    kit.color(asphalt.shaded(1.1f)).tile({x - 1.5f, groundLevel + 0.02f, 0}, {13, bays * bayWidth + 2});
    for (int bay = 0; bay < bays; ++bay) {
        const Vec2 place{x, (bay - bays / 2) * bayWidth};
        const auto frame = site.plot(kit, place, 90, 6);
        kit.color(chalk).tile({bayWidth / 2, 0.18f, 0.5f}, {0.3f, 6.5f});
        // Bays 3 and 8 stay empty.
        if (bay % 5 != 3)
            models::car(kit, nth(bright, bay * 3));
    }
}

void buildPlot(Site& site, MeshKit& kit, char plot, Vec2 kerb, float heading, int number)
{
    const auto settle = [&](float setBack, float radius) {
        return site.plot(kit, kerb + towards(heading, setBack), heading + 180, radius);
    };
    if (plot == 'H' || plot == 'T') {
        const auto frame = settle(6.5f, 5.5f);
        models::house(kit, nth(walls, number), nth(roofs, number), plot == 'T' ? 2 : 1);
    } else if (plot == 'F') {
        const auto frame = settle(7.5f, 7.5f);
        // The last argument goes through 6, 5 and 4 as number counts up from 1.
        models::flats(kit, nth(walls, number), nth(roofs, number), 4 + number * 2 % 3);
    } else if (plot == 'C') {
        const auto frame = settle(13, 11);
        models::church(kit);
    } else if (plot == '*') {
        const auto frame = settle(5, 3.5f);
        models::leafyTree(kit, number % 2 == 0 ? blossom : nth(leaves, number));
    }
}

}

std::vector<Vec3> ringRoad(float outwards)
{
    // Each corner is cut off, by less on the inside, so that the lanes keep their distance through the bend.
    const Vec2 far = halfRing + outwards, near = far - (5 + 0.586f * outwards);
    std::vector<Vec3> corners;
    for (const Vec2& place : {Vec2{near.x, far.y}, Vec2{far.x, near.y}, Vec2{far.x, -near.y}, Vec2{near.x, -far.y}})
        corners.push_back(atHeight(place, groundLevel));
    // Half a turn about the centre gives the other four corners, still clockwise.
    for (int i = 0; i < 4; ++i)
        corners.push_back(corners[i] * Vec3{-1, 1, -1});
    return corners;
}

void buildStreets(Site& site, MeshKit& kit)
{
    addPlaza(kit);
    addRing(kit.color(asphalt), -roadWidth / 2, roadWidth / 2, 0.05f);
    addRing(kit.color(stone), roadWidth / 2, roadWidth / 2 + 2, 0.05f);
    addCentreLine(kit);
    addCarPark(site, kit);
    // It starts just inside the road's outer edge at z = -83, so no gap shows, and runs out
    // through the two empty plots in the south.
    site.layLane(kit, {{15, -82}, {15, -110}}, 8, asphalt);
}

void buildTown(Site& site, MeshKit& kit)
{
    int number = 0;
    for (std::size_t side = 0; const auto& [heading, plots] : streets) {
        // The increment comes first, so the north side reads halfRing.y and gets 78.5 + 4.5 + 2 =
        // 85, the far edge of the pavement.
        const float kerbDistance = halfRing[++side % 2] + roadWidth / 2 + 2;
        for (int i = 0; i < std::ssize(plots); ++i) {
            const float along = (i - (std::ssize(plots) - 1) / 2.0f) * plotWidth;
            const Vec2 kerb = towards(heading, kerbDistance) + towards(heading + 90, along);
            // Empty plots count too, so adding or removing a letter changes the colours of what
            // follows.
            buildPlot(site, kit, plots[i], kerb, heading, ++number);
            if (i % 3 == 1) {
                // The extra 10 degrees bring the lamp about 1.1 back from the kerb line onto the
                // pavement, between two plots.
                const auto frame = site.plot(kit, kerb + towards(heading + 100, plotWidth / 2), 0, 0.5f);
                models::streetLamp(kit);
            }
        }
    }
}

}
