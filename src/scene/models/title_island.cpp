/*
 * Builds the title screen's two meshes: a floating island with a toy stadium, and a football. Most
 * things on the island are placed by `onCircle` and turned by the same heading, so in their own
 * frame +z points away from the centre and -z at the pitch. The helpers draw into one `MeshKit`
 * and share its current colour, which `addGoal` and `addFrame` rely on: they set none and take
 * over the white from `addPitch`. The ball is made separately, from the corners of an icosahedron.
 */
#include "scene/models/title_island.h"

#include "scene/interface/theme.h"
#include "scene/models/mesh_kit.h"

namespace scene {
namespace {

constexpr Color meadow = Color::bytes(170, 200, 112);
constexpr Color lightTurf = Color::bytes(128, 186, 96);
constexpr Color darkTurf = Color::bytes(112, 172, 86);
constexpr Color sand = Color::bytes(236, 218, 166);
constexpr Color rock = Color::bytes(176, 140, 112);
constexpr Color leaves = Color::bytes(84, 160, 112);
constexpr Vec2 pitch{9.6f, 14.4f};
constexpr float lineWidth = 0.13f;

// Heading 0 lies at +z and 90 at +x, which matches a yaw of the same angle.
Vec3 onCircle(float degrees, float radius, float height = 0)
{
    const float angle = degrees * maths::degreesToRadians;
    return {std::sin(angle) * radius, height, std::cos(angle) * radius};
}

void addGround(MeshKit& kit)
{
    // The meadow, sand and rock meet at radius 12.6, at heights -0.6 and -1.5. They need these
    // shared points and the same 14 sides to close without gaps. The meadow's top stays 0.05 below
    // the turf.
    kit.color(meadow).lathe({}, {{12.6f, -0.6f}, {12.2f, -0.05f}, {0, -0.05f}}, 14);
    kit.color(sand).lathe({}, {{12.6f, -1.5f}, {13.2f, -1}, {12.6f, -0.6f}}, 14);
    kit.color(rock).lathe({}, {{0, -11}, {4.5f, -8.4f}, {9.5f, -4.8f}, {12.6f, -1.5f}}, 14);
    for (int i = 0; i < 9; ++i) {
        kit.color(rock.shaded(i % 2 == 0 ? 0.88f : 1.08f));
        // Nine cones hang under the rim, 40 degrees apart. Their tips end at -7.4, -8.4 or -9.4
        // and, at radius 8.4, stick out of the rock, which is narrower there.
        kit.cylinder(onCircle(i * 40.0f, 9.2f, -1.5f), onCircle(i * 40.0f + 6, 8.4f, -7.4f - i % 3), 3, 0, 5);
    }
}

void addFrame(MeshKit& kit, Vec3 centre, Vec2 size)
{
    for (const float side : {-0.5f, 0.5f}) {
        // The extra line width fills the corners, as the lines are centred on the edges of the
        // frame.
        kit.tile(centre + Vec3(side * size.x, 0, 0), {lineWidth, size.y + lineWidth});
        kit.tile(centre + Vec3(0, 0, side * size.y), {size.x + lineWidth, lineWidth});
    }
}

void addGoal(MeshKit& kit)
{
    constexpr float half = 1.35f, height = 1.25f, depth = 0.9f;
    // The goal line is z = 0 and the pitch lies towards -z. Both boxes are shifted by half their
    // depth, so that their rear lines fall on the goal line.
    addFrame(kit, {0, 0.04f, -1.15f}, {5.4f, 2.3f});
    addFrame(kit, {0, 0.04f, -0.45f}, {3.2f, 0.9f});
    // Longer by half a beam at each end, to cover the tops of the posts.
    kit.beam({-half - 0.07f, height, 0}, {half + 0.07f, height, 0}, 0.14f);
    for (int i = 0; i <= 8; ++i) {
        // Nine strands from -1.35 to 1.35; the first and the last also get a post.
        const float x = half * (i / 4.0f - 1);
        kit.beam({x, height, 0}, {x, height, depth / 2}, 0.04f).beam({x, height, depth / 2}, {x, 0, depth}, 0.04f);
        if (i % 8 == 0)
            kit.beam({x, 0, 0}, {x, height, 0}, 0.14f);
        // The cross strands follow the slope of the net: depth 0.9 on the ground at i = 0, and
        // 0.45 at the height of the bar at i = 8.
        if (i % 2 == 0)
            kit.beam({-half, height * i / 8, depth * (1 - i / 16.0f)}, {half, height * i / 8, depth * (1 - i / 16.0f)},
                     0.04f);
    }
}

void addPitch(MeshKit& kit)
{
    constexpr int stripes = 10, circleSides = 24;
    // 15.6 / 10 = 1.56 a stripe, so the turf reaches 0.6 beyond the lines on every side. The 4.5
    // below centres ten stripes and has to change with their number.
    const float stripe = (pitch.y + 1.2f) / stripes;
    for (int i = 0; i < stripes; ++i)
        kit.color(i % 2 == 0 ? lightTurf : darkTurf).tile({0, 0, (i - 4.5f) * stripe}, {pitch.x + 1.2f, stripe});

    // The lines lie 0.04 above the turf, so that they don't flicker against it.
    kit.color(colors::white).tile({0, 0.04f, 0}, {pitch.x, lineWidth});
    addFrame(kit, {0, 0.04f, 0}, pitch);
    for (int i = 0; i < circleSides; ++i) {
        const auto frame = kit.at(onCircle(i * 360.0f / circleSides, 1.6f, 0.04f), {0, i * 360.0f / circleSides, 0});
        // 24 tiles round a radius of 1.6 are about 0.42 apart; at 0.45 long they overlap and close
        // the circle.
        kit.tile({}, {0.45f, lineWidth});
    }
    for (const float heading : {0.0f, 180.0f}) {
        const auto frame = kit.at(onCircle(heading, pitch.y / 2), {0, heading, 0});
        addGoal(kit);
    }
}

// Along x, rising towards +z.
void addStand(MeshKit& kit, int tiers, bool hasRoof)
{
    constexpr Color seats[] = {theme::sky, theme::coral, theme::yellow, theme::sky, theme::lilac, colors::white};
    constexpr float length = 11, step = 0.62f, rise = 0.45f;
    for (int tier = 0; tier < tiers; ++tier) {
        const float top = (tier + 1) * rise;
        kit.color(theme::offWhite).box({0, top / 2, tier * step}, {length, top, step});
        for (int seat = 0; seat < 17; ++seat) {
            // The squared term scatters the colours without a random source: the first tier begins
            // with entries 0, 1, 4 and 3.
            kit.color(seats[(seat * seat + tier * 5 + seat * tier) % std::size(seats)]);
            kit.box({(seat - 8) * 0.62f, top + 0.14f, tier * step + 0.08f}, {0.42f, 0.28f, 0.34f});
        }
    }
    if (!hasRoof)
        return;
    // For four tiers the wall is centred at 2.28, just behind the last tier, which ends at 2.17,
    // and the roof is at 3.7.
    const float back = tiers * step - 0.2f, roof = tiers * rise + 1.9f;
    kit.color(theme::slate).box({0, roof / 2, back}, {length, roof, 0.2f});
    const auto frame = kit.at({0, roof + 0.15f, back - 0.7f}, {12, 0, 0});
    for (int panel = 0; panel < 7; ++panel)
        kit.color(panel % 2 == 0 ? theme::coral : colors::white).box({(panel - 3) * 1.65f, 0, 0}, {1.65f, 0.16f, 1.9f});
}

void addFloodlight(MeshKit& kit, float heading)
{
    const auto frame = kit.at(onCircle(heading, 10.6f), {0, heading, 0});
    kit.color(theme::offWhite).cylinder({}, {0, 5, 0}, 0.17f, 0.09f);
    kit.color(theme::slate).box({0, 5.3f, 0}, {1.5f, 0.95f, 0.2f});
    kit.color(Color::bytes(255, 248, 190));
    // Two rows of three: `lamp / 3` is a whole-number division, giving heights 5.09 and 5.51.
    for (int lamp = 0; lamp < 6; ++lamp)
        kit.box({(lamp % 3 - 1) * 0.46f, 5.09f + lamp / 3 * 0.42f, -0.1f}, {0.36f, 0.32f, 0.12f});
}

void addTree(MeshKit& kit, float heading, float size, bool isPine)
{
    const auto frame = kit.at(onCircle(heading, 10.9f), {0, heading * 7, 0}, Vec3(size));
    kit.color(rock.shaded(0.8f)).cylinder({}, {0, 0.9f, 0}, 0.16f, 0.12f, 5);
    if (isPine)
        kit.color(leaves).cylinder({0, 0.6f, 0}, {0, 2, 0}, 0.85f, 0).cylinder({0, 1.4f, 0}, {0, 2.7f, 0}, 0.6f, 0);
    else
        kit.color(lightTurf.shaded(1.1f)).ball({0, 1.45f, 0}, Vec3(0.9f));
}

}

gfx::MeshRef titleIslandMesh()
{
    MeshKit kit;
    addGround(kit);
    addPitch(kit);
    for (const float heading : {90.0f, 270.0f}) {
        const auto frame = kit.at(onCircle(heading, 6.2f), {0, heading, 0});
        // The stand at +x has four tiers and a roof, the one at -x two tiers and none.
        addStand(kit, heading < 180 ? 4 : 2, heading < 180);
    }
    for (const float heading : {37.0f, 143.0f, 217.0f, 323.0f})
        addFloodlight(kit, heading);
    int count = 0;
    for (const float heading : {345, 356, 8, 21, 158, 171, 196, 205, 238, 250, 287, 300, 309}) {
        // Sizes cycle through 0.75, 0.92 and 1.09 while pines and round trees alternate.
        addTree(kit, heading, 0.75f + count % 3 * 0.17f, count % 2 == 0);
        ++count;
    }
    return kit.build();
}

// An icosahedron with its corners cut off: a pentagon for each corner, a hexagon for each face.
gfx::MeshRef titleBallMesh()
{
    MeshKit kit;
    const auto addPatch = [&](Color color, Vec3 centre, Vec3 from, Vec3 to) {
        // The rim lies on the unit sphere and the centre at 0.985. A flat patch would have its
        // centre at about 0.92 to 0.94, so each one bulges slightly.
        kit.color(color).triangle(normalize(centre) * 0.985f, normalize(from), normalize(to));
    };
    const std::vector<Vec3> corners = sphereCorners(0);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Rounds down to the first corner of the face: i = 7 gives the face at 6, with corner 7 as
        // `own`, 8 as `next` and 6 as `last`.
        const Vec3* face = &corners[i / 3 * 3];
        const Vec3 own = face[i % 3], next = face[(i + 1) % 3], last = face[(i + 2) % 3];
        // `2 * own + next` points a third of the way along the edge, where the corner is cut off.
        // Each corner adds one fifth of a pentagon and two sixths of its face's hexagon.
        const Vec3 middle = own + next + last, towardsNext = 2.0f * own + next, towardsLast = 2.0f * own + last;
        addPatch(theme::deepSlate, own, towardsNext, towardsLast);
        addPatch(colors::white, middle, towardsLast, towardsNext);
        addPatch(colors::white, middle, towardsNext, own + 2.0f * next);
    }
    return kit.build();
}

}
