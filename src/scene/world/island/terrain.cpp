/*
 * Builds the island's land as coloured triangles and tells what the ground is like at a place. The
 * constructor makes one cut for each 4.5 degrees of heading, from the plaza's edge into the sea,
 * then joins neighbouring cuts into facets with a cover and a colour. Both at() and mesh() read
 * those stored patches, so things placed on the ground match what is drawn. One random stream with
 * a fixed seed feeds the cuts first and the colours after, so an extra draw anywhere changes
 * whatever follows it.
 */
#include "scene/world/island/terrain.h"

#include "engine/core/random.h"
#include "scene/models/mesh_kit.h"
#include "scene/models/scenery/palette.h"
#include "scene/world/world.h"

#include <algorithm>

namespace scene::island {
namespace {

using Cover = Terrain::Cover;

// Keep this even. Diagonals alternate by (slice + band) % 2, and with an odd count the last slice
// would repeat those of the first, its neighbour.
constexpr int sliceCount = 80;
constexpr float sliceDegrees = 360.0f / sliceCount;
/// From the plaza outwards; the shore takes two more.
constexpr int inlandBands = 8;
/// Just under the paving and the roads.
constexpr float townLevel = groundLevel - 0.1f;
constexpr float snowLine = 47;

struct Coast {
    float heading, distance;
    float cliff; ///< Above the town; 0 is a beach.
};

// Sorted by heading, from 0 to 360, with equal values at both ends so that the shore closes. The
// search in coastAt needs both.
constexpr Coast coasts[] = {
    {0, 205, 13},  {14, 188, 11},  {28, 166, 8},   {38, 180, 11},  {47, 208, 14},  {54, 196, 12},  {62, 156, 5},
    {72, 134, 0},  {90, 124, 0},   {108, 130, 0},  {124, 152, 0},  {136, 170, 0},  {146, 150, 0},  {156, 128, 0},
    {180, 118, 0}, {192, 134, 1},  {204, 172, 7},  {218, 186, 10}, {232, 170, 7},  {246, 156, 0},  {262, 150, 0},
    {278, 166, 5}, {296, 204, 11}, {312, 216, 14}, {328, 236, 16}, {344, 222, 14}, {360, 205, 13},
};

struct Hill {
    Vec2 place;
    float height, radius;
};

constexpr Hill hills[] = {
    {{-88, 150}, 60, 36}, {{-34, 166}, 34, 28}, {{-142, 98}, 26, 28}, {{26, 150}, 11, 26}, {{-92, -122}, 7, 26}};

Coast coastAt(float heading)
{
    heading = maths::repeat(heading, 360);
    const Coast* next = std::ranges::upper_bound(coasts, heading, {}, &Coast::heading);
    // The heading is below 360 here and the table starts at 0, so there is an entry on either
    // side. Heading 7 lies halfway between 0 and 14, which gives distance 196.5 and cliff 12.
    const Coast& last = next[-1];
    const float share = maths::inverseLerp(last.heading, next->heading, heading);
    return {heading, maths::lerp(last.distance, next->distance, share), maths::lerp(last.cliff, next->cliff, share)};
}

float hillHeight(Vec2 place)
{
    float height = 0;
    // Overlapping hills add up. One radius from its middle a hill keeps 1/e of its height: about
    // 22 for the one of 60.
    for (const Hill& hill : hills)
        height += hill.height * std::exp(-std::pow(distance(place, hill.place) / hill.radius, 1.6f));
    return height;
}

/// The corners along one cut, from under the paving to under the water.
std::vector<Vec3> cutAlong(float heading, rng::Stream& random)
{
    const Coast coast = coastAt(heading);
    const Vec2 outwards = towards(heading, 1), toPlazaEdges = halfPlaza / max(abs(outwards), Vec2{1e-3f});
    const float steepness = maths::clamp01(coast.cliff / 3);
    // The cut leaves the plaza through whichever edge it reaches first. Due east that is 58, while
    // the 1e-3 above keeps the other quotient finite.
    const float first = std::min(toPlazaEdges.x, toPlazaEdges.y);
    const float brink = coast.distance - maths::lerp(17.0f, random.real(3, 8), steepness);

    std::vector<Vec3> cut;
    for (int band = 0; band <= inlandBands; ++band) {
        // The first and last corners don't wobble, so the land meets the plaza and the brink
        // exactly. The others move by at most a quarter of a band, which keeps them in order.
        const float wobble = band % inlandBands == 0 ? 0 : random.real(-0.25f, 0.25f);
        const float share = (band + wobble) / inlandBands;
        const Vec2 place = outwards * maths::lerp(first, brink, share);
        // The land stays level up to 24 from the plaza and has its full relief from 56 on.
        const float wildness = glm::smoothstep(24.0f, 56.0f, distanceFromPlaza(place));
        const float rise = (coast.cliff * share + hillHeight(place)) * random.real(0.88f, 1.12f);
        cut.push_back(atHeight(place, townLevel + wildness * rise));
    }

    const float ledge = maths::lerp(seaLevel, cut.back().y, random.real(0.4f, 0.6f));
    cut.push_back(atHeight(outwards * maths::lerp(brink, coast.distance, random.real(0.4f, 0.75f)), ledge));
    // The last corner lies 1.2 under water, so no gap shows at the sea's edge.
    cut.push_back(atHeight(outwards * (coast.distance + maths::lerp(4.0f, 1.0f, steepness)), seaLevel - 1.2f));
    return cut;
}

bool isFarmed(float heading, int band)
{
    return heading > 225 && heading < 292.5f && band >= 4 && band < inlandBands;
}

Cover coverOf(const Facet& facet, float heading, int band)
{
    const auto& [a, b, c] = facet;
    const float height = (a.y + b.y + c.y) / 3, levelness = maths::normalized(cross(b - a, c - a)).y;
    // The order matters: the shore is settled before height counts, and snow before rock, since
    // whatever is above 47 is also above 33.
    if (band >= inlandBands)
        return coastAt(heading).cliff < 1.2f ? Cover::Sand : Cover::Rock;
    if (height > snowLine)
        return Cover::Snow;
    if (height > 33 || (height > 18 && levelness < 0.66f))
        return Cover::Rock;
    return isFarmed(heading, band) ? Cover::Field : Cover::Meadow;
}

Color colorOf(Cover cover, const Facet& facet, int slice, int band, rng::Stream& random)
{
    constexpr Color crops[] = {Color::bytes(236, 204, 108), Color::bytes(176, 206, 104), Color::bytes(184, 158, 208),
                               Color::bytes(242, 220, 136), Color::bytes(120, 178, 96)};
    constexpr Color upland = Color::bytes(112, 170, 100);
    switch (cover) {
    // A field is three slices wide and two bands deep: bands 4 and 5 both add 4, bands 6 and 7 add
    // 6. The index runs past the five crops, so nth has to cope with that.
    case Cover::Field: return paints::nth(crops, slice / 3 + band / 2 * 2).shaded(slice % 2 == 0 ? 1 : 0.96f);
    case Cover::Rock: return paints::rock.shaded(random.real(0.88f, 1.1f));
    case Cover::Snow: return paints::chalk;
    case Cover::Sand: return paints::sand.shaded(random.real(0.98f, 1.02f) - (band > inlandBands ? 0.03f : 0));
    default: return maths::lerp(paints::meadow, upland, facet[0].y / 26).shaded(random.real(0.965f, 1.035f));
    }
}

/// Twice the area of a triangle seen from above: positive when its corners run clockwise.
float areaFromAbove(Vec3 a, Vec3 b, Vec3 c)
{
    return cross(b - a, c - a).y;
}

}

Vec2 towards(float heading, float distance)
{
    return Vec2{std::sin(heading * maths::degreesToRadians), std::cos(heading * maths::degreesToRadians)} * distance;
}

float headingOf(Vec2 place)
{
    // The arguments are swapped because headings start at +z and run clockwise: (1, 0) gives 90.
    return maths::repeat(std::atan2(place.x, place.y) * maths::radiansToDegrees, 360);
}

Vec3 atHeight(Vec2 place, float y)
{
    return {place.x, y, place.y};
}

float distanceFromPlaza(Vec2 place)
{
    // A place at (61, 78) is 3 and 4 beyond the edges, so 5 away.
    return length(max(abs(place) - halfPlaza, Vec2{0}));
}

float shoreDistance(float heading)
{
    return coastAt(heading).distance;
}

Terrain::Terrain() : slices_(sliceCount)
{
    rng::Stream random(11);
    std::vector<std::vector<Vec3>> cuts;
    for (int slice = 0; slice < sliceCount; ++slice)
        cuts.push_back(cutAlong(slice * sliceDegrees, random));

    for (int slice = 0; slice < sliceCount; ++slice) {
        const std::vector<Vec3>&left = cuts[slice], &right = cuts[(slice + 1) % sliceCount];
        for (int band = 0; band + 1 < std::ssize(left); ++band) {
            // Neighbours are halved along opposite diagonals.
            const std::array quad{left[band], left[band + 1], right[band + 1], right[band]};
            const int first = (slice + band) % 2;
            for (const int corner : {first, first + 2}) {
                // Both halves run clockwise seen from above, which levelness and areaFromAbove
                // count on.
                const Facet facet{quad[corner], quad[(corner + 1) % 4], quad[(corner + 2) % 4]};
                const Cover cover = coverOf(facet, (slice + 0.5f) * sliceDegrees, band);
                slices_[slice].push_back({facet, cover, colorOf(cover, facet, slice, band, random)});
            }
        }
    }
}

Terrain::Spot Terrain::at(Vec2 place) const
{
    const Vec3 point = atHeight(place, seaLevel);
    // The cuts are straight rays from the centre spot, so the heading alone picks the slice. The
    // remainder catches a heading rounded up to 360.
    for (const Patch& patch : slices_[static_cast<int>(headingOf(place) / sliceDegrees) % sliceCount]) {
        const auto& [a, b, c] = patch.corners;
        const Vec3 shares = Vec3{areaFromAbove(point, b, c), areaFromAbove(a, point, c), areaFromAbove(a, b, point)} /
                            areaFromAbove(a, b, c);
        // The shares are the point's weights for the three corners. The small tolerance keeps a
        // place on a shared edge from slipping between two patches.
        if (std::min({shares.x, shares.y, shares.z}) > -1e-3f)
            return {atHeight(place, dot(shares, Vec3{a.y, b.y, c.y})), patch.cover};
    }
    // A place on the paving matches no patch either and would come back as sea, so callers must
    // stay outside the plaza.
    return {point, Cover::Sea};
}

gfx::MeshRef Terrain::mesh() const
{
    MeshKit kit;
    for (const std::vector<Patch>& slice : slices_) {
        for (const Patch& patch : slice)
            kit.color(patch.color).triangle(patch.corners[0], patch.corners[1], patch.corners[2]);
    }
    return kit.build();
}

}
