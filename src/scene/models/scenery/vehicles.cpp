/*
 * Builds vehicles that point towards +z, from boats and road traffic to aircraft. Shared helpers
 * add wheels, hulls, sails and cabins, and the rest is made of boxes, bars and cylinders placed to
 * meet or overlap. The colour set last stays in force from one piece to the next, and addSail
 * relies on it, so its callers set the colour first.
 */
#include "scene/models/scenery/vehicles.h"

#include "scene/models/scenery/palette.h"

namespace scene::models {
namespace {

using namespace paints;

// Only their outer faces show.
void addWheels(MeshKit& kit, float halfTrack, float halfBase, float radius)
{
    kit.color(tyre);
    for (const float side : {-1.0f, 1.0f}) {
        // The roll turns each disc's upper side away from the car: -90 takes it to +x, 90 to -x.
        // Lifting the frame by the radius rests the wheels on the ground.
        const auto frame = kit.at({side * halfTrack, radius, 0}, {0, 0, -90 * side});
        kit.disc({0, 0, -halfBase}, radius, 6).disc({0, 0, halfBase}, radius, 6);
    }
}

void addHull(MeshKit& kit, Vec3 size, Color sides, Color deck)
{
    // Five corners, clockwise from above, with the bow at +z. `share` shrinks them towards the
    // middle: for the ferry, 0.75 puts the lower bow at z = 12 under an upper one at 16.
    const auto outline = [&](float share, float y) {
        const float x = size.x / 2 * share, z = size.z / 2 * share;
        return std::vector<Vec3>{{-0.8f * x, y, -z}, {-x, y, 0.3f * z}, {0, y, z}, {x, y, 0.3f * z}, {0.8f * x, y, -z}};
    };
    // The sides flare from 1.2 below the origin up to the deck, and the hull has no bottom.
    kit.color(sides).loft(outline(0.75f, -1.2f), outline(1, size.y));
    kit.color(deck).polygon(outline(1, size.y));
}

void addSail(MeshKit& kit, Vec3 a, Vec3 b, Vec3 c)
{
    // One triangle for each side, as a face is seen from one side only.
    kit.triangle(a, b, c).triangle(c, b, a);
}

/// A cabin with a band of windows all round.
void addCabin(MeshKit& kit, Vec3 floor, Vec3 size, Color walls)
{
    kit.color(walls).box(floor + Vec3{0, size.y / 2, 0}, size, MeshKit::Bottom);
    // The band covers 48% to 80% of the height and stands out by 0.06 all round, so that it hides
    // the wall behind it.
    kit.color(glass).box(floor + Vec3{0, size.y * 0.64f, 0}, {size.x + 0.12f, size.y * 0.32f, size.z + 0.12f},
                         MeshKit::Top | MeshKit::Bottom);
}

}

void car(MeshKit& kit, Color body)
{
    // The tile is the roof: it has the size of the windows' open top and lies at the same height,
    // 1.5 + 0.95 = 2.45.
    kit.color(body).box({0, 0.95f, 0}, {2.4f, 1.1f, 5}, MeshKit::Bottom).tile({0, 2.45f, -0.4f}, {1.9f, 2});
    kit.color(glass).taperedBox({0, 1.5f, -0.4f}, {2.3f, 3.2f}, {1.9f, 2}, 0.95f, MeshKit::Top | MeshKit::Bottom);
    // Half the track is 1.25 and half the body 1.2, so the wheels show just outside it.
    addWheels(kit, 1.25f, 1.5f, 0.6f);
}

void bus(MeshKit& kit, Color body)
{
    addCabin(kit, {0, 0.5f, 0}, {2.9f, 3.2f, 9.5f}, body);
    kit.color(chalk).box({0, 3.85f, 0}, {2.4f, 0.3f, 8.4f}, MeshKit::Bottom);
    addWheels(kit, 1.5f, 3, 0.75f);
}

void sailingBoat(MeshKit& kit, Color jib)
{
    addHull(kit, {3.4f, 1.3f, 10}, chalk, timber);
    kit.color(bark).cylinder({0, 1, 0.8f}, {0, 13, 0.8f}, 0.25f, 0, 3, false);
    addSail(kit.color(colors::white), {0, 2.4f, 0.6f}, {0, 12.5f, 0.7f}, {1.6f, 2.4f, -4.6f});
    addSail(kit.color(jib), {0, 1.6f, 5}, {0, 11, 0.9f}, {1.3f, 2, 1});
}

void fishingBoat(MeshKit& kit, Color hull)
{
    addHull(kit, {4, 1.7f, 10}, hull, cream);
    addCabin(kit, {0, 1.7f, -1.4f}, {2.4f, 2.4f, 3}, chalk);
    kit.color(bark).cylinder({0, 1.7f, 1.8f}, {0, 7, 1.8f}, 0.25f, 0, 3, false);
}

void ferry(MeshKit& kit)
{
    addHull(kit, {9, 3, 32}, navy, cream);
    addCabin(kit, {0, 3, -3}, {6.8f, 2.6f, 18}, chalk);
    // Stands on the lower cabin, at 3 + 2.6 = 5.6, and ends at 8, where the funnel begins.
    addCabin(kit, {0, 5.6f, -1}, {5.2f, 2.4f, 10}, chalk);
    kit.color(coral).cylinder({0, 8, -3}, {0, 11, -3.4f}, 1.5f, 1.3f, 6, false);
    kit.color(tyre).cylinder({0, 11, -3.4f}, {0, 11.7f, -3.5f}, 1.3f, 1.25f, 6);
}

void balloon(MeshKit& kit)
{
    constexpr int gores = 10;
    constexpr Vec2 profile[] = {{1.3f, 4}, {5.6f, 9.5f}, {6.8f, 13.5f}, {4.8f, 17.6f}, {0, 19.2f}};
    // Half a gore's width for each unit of radius, so that neighbours share a seam. At the widest,
    // 6.8 * tan(18°) is about 2.2.
    const float halfWidth = std::tan(maths::pi / gores);
    const auto seam = [&](std::size_t row, float side) {
        return Vec3{side * halfWidth * profile[row].x, profile[row].y, profile[row].x};
    };
    for (int gore = 0; gore < gores; ++gore) {
        const auto frame = kit.at({}, {0, gore * 360.0f / gores, 0});
        kit.color(gore % 2 == 0 ? coral : cream);
        // The last row narrows to a point, where addFace drops the triangle without area.
        for (std::size_t row = 1; row < std::size(profile); ++row)
            kit.quad(seam(row - 1, 1), seam(row, 1), seam(row, -1), seam(row - 1, -1));
    }
    kit.color(bark).box({0, 0.8f, 0}, {2, 1.6f, 2});
    for (const float x : {-1.0f, 1.0f})
        kit.beam({0.9f * x, 1.6f, 0}, {1.3f * x, 4.2f, 0}, 0.15f);
}

void plane(MeshKit& kit)
{
    // Both pieces have radius 1.25 at z = 1, so the body runs on without a step.
    kit.color(butter)
        .cylinder({0, 0.4f, -5.5f}, {0, 0, 1}, 0.35f, 1.25f)
        .cylinder({0, 0, 1}, {0, 0, 3.2f}, 1.25f, 1.2f);
    kit.box({0, 1.9f, 1.2f}, {10, 0.3f, 2.6f})
        .box({0, -0.8f, 1}, {10, 0.3f, 2.3f})
        .box({0, 0.5f, -4.8f}, {4.6f, 0.2f, 1.5f});
    kit.color(coral).cylinder({0, 0, 3.2f}, {0, 0, 4.1f}, 1.25f, 0.95f);
    kit.taperedBox({0, 0.5f, -5}, {0.25f, 2}, {0.2f, 1}, 2.2f, MeshKit::Bottom);
    for (const float side : {-1.0f, 1.0f}) {
        // The wings end at 5 and the tips reach from 5 to 6.4, so they join end to end.
        kit.color(coral).box({5.7f * side, 1.9f, 1.2f}, {1.4f, 0.3f, 2.6f});
        kit.color(slate).beam({4 * side, -0.8f, 1}, {4 * side, 1.9f, 1.2f}, 0.22f);
        kit.color(tyre).cylinder({1.1f * side, -1.7f, 2}, {1.5f * side, -1.7f, 2}, 0.6f, 0.6f);
    }
}

void banner(MeshKit& kit)
{
    constexpr float front = -11, panel = 2.6f, halfHeight = 1.8f;
    kit.color(slate).beam({0, 0.3f, -5.5f}, {0, 0, front}, 0.12f);
    // Neighbouring panels take their common edge from the same fold number, which keeps the cloth
    // joined as it sways by up to 0.6.
    const auto edge = [](int fold, float y) { return Vec3{0.6f * std::sin(fold * 1.4f), y, front - fold * panel}; };
    for (int fold = 0; fold < 7; ++fold) {
        kit.color(fold % 2 == 0 ? coral : chalk);
        addSail(kit, edge(fold, -halfHeight), edge(fold, halfHeight), edge(fold + 1, halfHeight));
        addSail(kit, edge(fold, -halfHeight), edge(fold + 1, halfHeight), edge(fold + 1, -halfHeight));
    }
}

void propeller(MeshKit& kit)
{
    // Lies across z, the axis that the cone below points along.
    kit.color(tyre).box({}, {4.6f, 0.5f, 0.15f});
    kit.color(chalk).cylinder({}, {0, 0, 0.9f}, 0.45f, 0, 5, false);
}

}
