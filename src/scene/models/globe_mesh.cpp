/*
 * Builds the globe and the pin that marks a place on it. A sphere of sea facets is laid first,
 * tinted paler near land; a finer sphere of land facets then goes over it at globeLandRadius, cut
 * off where the land mask falls to shoreCoverage. Each land facet picks its ground before it is
 * divided, and pieces are quartered only where a coast runs through them. The random shades come
 * from a fixed seed in the order of building, so the globe looks the same each time.
 */
#include "scene/models/globe_mesh.h"

#include "engine/core/random.h"
#include "engine/system/assets.h"
#include "scene/interface/theme.h"
#include "scene/models/mesh_kit.h"

#include <algorithm>
#include <array>

namespace scene {
namespace {

using Triangle = std::array<Vec3, 3>;

// Rest takes whatever land is not green: desert, ice and the cliffs.
enum Part : std::size_t { Sea, Green, Rest };

constexpr int seaDetail = 3, landDetail = 4;
/// How often a facet is quartered to follow a coast.
constexpr int coastDetail = 2;
/// Under a half, so that peninsulas and islands survive.
constexpr float shoreCoverage = 0.4f;

constexpr Color deepSea{0.72f, 0.66f, 0.83f}, shallowSea{0.95f, 0.86f, 0.93f};
constexpr Color cliff = Color::bytes(240, 222, 170);
constexpr Color desert = Color::bytes(232, 208, 134);
constexpr Color ice = Color::bytes(244, 248, 250);

/// An oval on the map that is not green.
struct Region {
    // Degrees, with `reach` being half the height and half the width of the oval.
    Coordinates centre, reach;
    Color color;
};

// The first oval that holds a place wins. A reach of 9999 makes longitude count for almost
// nothing, which leaves caps north of about 73 and south of about -60 degrees. Differences in
// longitude are not wrapped, so the other ovals have to keep clear of the 180th meridian.
constexpr Region regions[] = {
    {{23, 10}, {9, 30}, desert},   {{24, 47}, {10, 13}, desert}, {{41, 92}, {6, 22}, desert},
    {{-25, 130}, {7, 14}, desert}, {{-24, 19}, {6, 6}, desert},  {{33, -111}, {7, 7}, desert},
    {{75, -42}, {15, 28}, ice},    {{90, 0}, {17, 9999}, ice},   {{-90, 0}, {30, 9999}, ice},
};

Coordinates coordinatesOf(Vec3 point)
{
    // Only the direction of the point matters, so the centre of a flat facet, which lies a little
    // inside the sphere, works as well. Longitude 0 is towards -z and 90 towards +x.
    return {std::atan2(point.y, std::hypot(point.x, point.z)) * maths::radiansToDegrees,
            std::atan2(point.x, -point.z) * maths::radiansToDegrees};
}

/// The digits of the land mask: ninths of land in each square degree.
class LandMask {
public:
    /// How much of the neighbourhood of a direction is land, from 0 to 1.
    float coverage(Vec3 direction) const
    {
        const Coordinates place = coordinatesOf(direction);
        // Digits stand for the middles of their squares, hence the halves: latitude 50.5,
        // longitude 10.5 gives column 190, row 39 with nothing left over, and so that digit alone.
        // Elsewhere the four nearest are blended.
        const Vec2 at{place.longitude + 179.5f, 89.5f - place.latitude}, within = fract(at);
        const int x = maths::floorToInt(at.x), y = maths::floorToInt(at.y);
        return maths::lerp(maths::lerp(square(x, y), square(x + 1, y), within.x),
                           maths::lerp(square(x, y + 1), square(x + 1, y + 1), within.x), within.y);
    }

private:
    static constexpr int columns = 360, rows = 180;

    float square(int x, int y) const
    {
        // Columns wrap round the 180th meridian, so -1 becomes 359 and 360 becomes 0, while rows
        // stop at the poles. The extra 1 steps over the line end after each row, so the text must
        // have rows of exactly 360 digits. A text that is too short throws.
        return (digits_.at(std::clamp(y, 0, rows - 1) * (columns + 1) + (x + columns) % columns) - '0') / 9.0f;
    }

    std::string digits_ = assets::read("world/land.txt");
};

std::vector<Triangle> facets(int detail)
{
    const std::vector<Vec3> corners = sphereCorners(detail);
    std::vector<Triangle> all;
    for (std::size_t i = 0; i < corners.size(); i += 3)
        all.push_back({corners[i], corners[i + 1], corners[i + 2]});
    return all;
}

std::array<Triangle, 4> quarters(const Triangle& whole)
{
    const auto& [a, b, c] = whole;
    // The midpoints stay on the flat facet instead of being pushed out to the sphere, so a divided
    // facet leaves no gap beside an undivided one. All four pieces keep the winding of the whole.
    const Vec3 ab = (a + b) / 2.0f, bc = (b + c) / 2.0f, ca = (c + a) / 2.0f;
    return {{{a, ab, ca}, {ab, b, bc}, {ca, bc, c}, {ab, bc, ca}}};
}

Vec3 centreOf(const Triangle& facet)
{
    return (facet[0] + facet[1] + facet[2]) / 3.0f;
}

class GlobeBuilder {
public:
    gfx::MeshRef build()
    {
        for (const Triangle& facet : facets(seaDetail))
            addSea(facet);
        for (const Triangle& facet : facets(landDetail)) {
            // Chosen once for the whole facet, so its pieces share one colour and no seams show
            // where it was divided.
            chooseGround(coordinatesOf(centreOf(facet)));
            addLand(facet, coastDetail);
        }
        return kit_.build();
    }

private:
    void addSea(const Triangle& facet)
    {
        float land = 0;
        for (const Vec3& corner : facet)
            land += mask_.coverage(corner);
        // `land` is the sum over the corners, so full land at one of them is enough to reach the
        // shallow colour.
        kit_.part(Sea).color(maths::lerp(deepSea, shallowSea, land).shaded(random_.real(0.95f, 1.02f)));
        kit_.triangle(facet[0], facet[1], facet[2]);
    }

    void chooseGround(Coordinates place)
    {
        const auto region = std::ranges::find_if(regions, [&](const Region& oval) {
            // Below 1 is inside the oval: latitude 23, longitude 25 is half way out in the first
            // region, at 15 / 30.
            return std::hypot((place.latitude - oval.centre.latitude) / oval.reach.latitude,
                              (place.longitude - oval.centre.longitude) / oval.reach.longitude) < 1;
        });
        const bool isGreen = region == std::end(regions);
        groundPart_ = isGreen ? Green : Rest;
        // Green ground gets a near-white tint, with only the red lowered at random.
        ground_ = isGreen ? Color{random_.real(0.86f, 1), 1, 1}.shaded(random_.real(0.92f, 1))
                          : region->color.shaded(random_.real(0.94f, 1));
    }

    bool isLand(Vec3 point) const { return mask_.coverage(point) > shoreCoverage; }

    bool hasCoast(const Triangle& facet, int detail) const
    {
        if (detail == 0)
            return isLand(facet[0]) != isLand(facet[1]) || isLand(facet[0]) != isLand(facet[2]);
        // Looks at the corners of the smallest pieces, 16 of them for a detail of 2, so an island
        // is found even when the facet's own corners are all in the sea.
        return std::ranges::any_of(quarters(facet), [&](const Triangle& part) { return hasCoast(part, detail - 1); });
    }

    void addLand(const Triangle& facet, int detail)
    {
        // A facet without a coast goes through the same cut, which keeps it whole if dry and drops
        // it if wet.
        if (detail == 0 || !hasCoast(facet, detail))
            return addCutToCoast(facet);
        for (const Triangle& part : quarters(facet))
            addLand(part, detail - 1);
    }

    // The facet's dry corners and the two points where the coast crosses its edges, with a cliff between those.
    void addCutToCoast(const Triangle& facet)
    {
        std::vector<Vec3> outline;
        Vec3 leaves, enters;
        for (std::size_t i = 0; i < facet.size(); ++i) {
            const Vec3 from = facet[i], to = facet[(i + 1) % facet.size()];
            const float here = mask_.coverage(from) - shoreCoverage, there = mask_.coverage(to) - shoreCoverage;
            if (here > 0)
                outline.push_back(from * globeLandRadius);
            if ((here > 0) != (there > 0)) {
                // Coverages of 0.7 and 0.2 are 0.3 above and 0.2 below the shore, so the coast
                // crosses 0.6 of the way along. The signs differ here, so the divisor cannot be
                // zero. One dry corner leaves a triangle, two leave a four-sided piece.
                outline.push_back(maths::lerp(from, to, here / (here - there)) * globeLandRadius);
                (here > 0 ? leaves : enters) = outline.back();
            }
        }
        if (outline.empty())
            return;

        kit_.part(groundPart_).color(ground_).polygon(outline);
        // With no crossing both points keep their equal starting values, and there is no cliff to
        // add.
        if (leaves != enters) {
            constexpr float underwater = 0.97f;
            // Runs along the cut against the direction of the outline, so that the cliff faces
            // outwards like the ground above it. Its foot is drawn in towards the globe's centre.
            kit_.part(Rest).color(cliff).quad(enters, leaves, leaves * underwater, enters * underwater);
        }
    }

    MeshKit kit_;
    LandMask mask_;
    rng::Stream random_{7};
    Part groundPart_ = Green;
    Color ground_;
};

}

Vec3 Coordinates::direction() const
{
    // Has to agree with coordinatesOf(), or places would not fall on their own land.
    return maths::fromEuler({latitude, -longitude, 0}) * -maths::forward;
}

gfx::MeshRef globeMesh()
{
    return GlobeBuilder().build();
}

gfx::MeshRef mapPinMesh(float height)
{
    MeshKit kit;
    const auto frame = kit.at({}, {}, Vec3{height});
    // Sizes are fractions of the pin's height. The tip is at the origin, so the pin stands on the
    // point where it is placed.
    kit.lathe({}, {{0, 0}, {0.27f, 0.48f}, {0.33f, 0.68f}, {0.28f, 0.86f}, {0.15f, 0.97f}, {0, 1}}, 10);
    // The disc reaches 0.34 from the axis where the head is 0.33 wide, so it just shows through on
    // the +z side.
    kit.part(1).color(theme::deepSlate).cylinder({0, 0.68f, 0}, {0, 0.68f, 0.34f}, 0.13f, 0.13f, 10);
    return kit.build();
}

}
