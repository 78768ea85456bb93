/*
 * Puts buildings and machines together from MeshKit shapes, with shared helpers for walls, panes,
 * windows and pitched roofs. Each function sets a colour and then adds the pieces that wear it,
 * and a colour stays in force until the next one, so the order of the calls matters. Pieces that
 * repeat or face another way are built inside a turned frame, which lasts until its variable goes
 * out of scope. Faces that another piece covers are often left out.
 */
#include "scene/models/scenery/buildings.h"

#include "scene/models/scenery/palette.h"

namespace scene::models {
namespace {

using namespace paints;

constexpr float foundations = 3, storeyHeight = 3.3f;
constexpr unsigned wallsOnly = MeshKit::Top | MeshKit::Bottom;

// Starts 3 below the ground and is taller by as much, so the walls still end at `height`. By
// default they are open above and below, and the caller's roof has to cover them.
void addWalls(MeshKit& kit, Vec2 plan, float height, unsigned without = wallsOnly)
{
    kit.taperedBox({0, -foundations, 0}, plan, plan, height + foundations, without);
}

/// An upright rectangle that faces +z.
void addPane(MeshKit& kit, Vec3 centre, Vec2 size)
{
    // Seen from +z, +x lies to the left, so going up at +x and down at -x is clockwise.
    const Vec3 across{size.x / 2, 0, 0}, up{0, size.y / 2, 0};
    kit.quad(centre + across - up, centre + across + up, centre - across + up, centre - across - up);
}

// Fills the storeys from `fromStorey` up to, but not including, `storeys` on all four walls.
// Storeys count from 0 at the ground.
void addWindows(MeshKit& kit, Vec2 plan, int fromStorey, int storeys)
{
    constexpr float spacing = 3.6f;
    kit.color(glass);
    for (int wall = 0; wall < 4; ++wall) {
        const auto frame = kit.at({}, {0, wall * 90.0f, 0});
        // Turned by 90 degrees, a wall swaps width and depth. The extra 0.08 keeps the panes clear
        // of the wall's own plane, where the two would flicker.
        const float width = plan[wall % 2], out = plan[1 - wall % 2] / 2 + 0.08f;
        // A wall 8 wide gets 2 columns, centred at -2 and 2. One narrower than 3.6 gets none, and
        // the loop then ends before anything is divided by `columns`.
        const int columns = static_cast<int>(width / spacing);
        for (int i = fromStorey * columns; i < storeys * columns; ++i) {
            const int column = i % columns, storey = i / columns;
            addPane(kit, {((column + 0.5f) / columns - 0.5f) * width, (storey + 0.62f) * storeyHeight, out},
                    {1.5f, 1.6f});
        }
    }
}

/// Its ridge runs along x.
void addPitchedRoof(MeshKit& kit, Vec2 plan, float eaves, float rise, Color gable, Color tiles)
{
    constexpr float overhang = 0.6f;
    // The slope runs on past the wall at the same pitch. With a rise of 3 over a half depth of
    // 3.5, an overhang of 0.6 drops 0.51 below the eaves.
    const float x = plan.x / 2, z = plan.y / 2, ridge = eaves + rise, drip = eaves - overhang * rise / z;
    // Each turn builds one gable and one slope; the half turn supplies the opposite pair.
    for (const float turn : {0.0f, 180.0f}) {
        const auto frame = kit.at({}, {0, turn, 0});
        kit.color(gable).triangle({x, eaves, -z}, {x, ridge, 0}, {x, eaves, z});
        kit.color(tiles).quad({-x - overhang, drip, -z - overhang}, {-x - overhang, ridge, 0}, {x + overhang, ridge, 0},
                              {x + overhang, drip, -z - overhang});
    }
}

}

void house(MeshKit& kit, Color walls, Color roof, int storeys)
{
    constexpr Vec2 plan{8, 7};
    const float eaves = storeys * storeyHeight + 0.8f;
    addWalls(kit.color(walls), plan, eaves);
    addWindows(kit, plan, 0, storeys);
    // At 1.4 wide the door fits between the two ground-floor windows, whose inner edges are 1.25
    // from the middle.
    addPane(kit.color(roof), {0, 1.3f, plan.y / 2 + 0.08f}, {1.4f, 2.6f});
    addPitchedRoof(kit, plan, eaves, 3, walls, roof);
    // The chimney runs from 1.4 to 3.8 above the eaves. The roof is at least 1.6 above them there,
    // so the open bottom is hidden.
    kit.color(cream).box({2.2f, eaves + 2.6f, -1.1f}, {1, 2.4f, 1}, MeshKit::Bottom);
}

void flats(MeshKit& kit, Color walls, Color awning, int storeys)
{
    constexpr Vec2 plan{12, 10};
    const float height = storeys * storeyHeight + 0.6f, front = plan.y / 2;
    addWalls(kit.color(walls), plan, height);
    // Begins at storey 1, since the shop window takes up the ground floor.
    addWindows(kit, plan, 1, storeys);
    kit.color(chalk).box({0, height + 0.3f, 0}, {plan.x + 0.8f, 0.6f, plan.y + 0.8f}, MeshKit::Bottom);
    kit.color(awning).taperedBox({0, height + 0.6f, 0}, plan, {7, 4}, 2.4f, MeshKit::Bottom);

    addPane(kit.color(glass), {0, 1.3f, front + 0.08f}, {9, 2});
    for (int stripe = 0; stripe < 5; ++stripe) {
        // Five stripes of 2 cover x from -5 to 5, sloping from 3.5 high at the wall to 2.5 high 2
        // in front of it.
        const float left = stripe * 2.0f - 5, right = left + 2;
        kit.color(stripe % 2 == 0 ? awning : chalk);
        kit.quad({right, 2.5f, front + 2}, {right, 3.5f, front}, {left, 3.5f, front}, {left, 2.5f, front + 2});
    }
}

void church(MeshKit& kit)
{
    {
        constexpr Vec2 nave{16, 9};
        // The quarter turn lays the nave's 16 along z, from -11 to 5, where it runs into the tower
        // that begins at 4.5. The block ends this frame before the tower's is made.
        const auto frame = kit.at({0, 0, -3}, {0, 90, 0});
        addWalls(kit.color(cream), nave, 7.5f);
        addWindows(kit, nave, 1, 2);
        addPitchedRoof(kit, nave, 7.5f, 4.5f, cream, terracotta);
    }
    const auto frame = kit.at({0, 0, 7.5f});
    addWalls(kit.color(chalk), {6, 6}, 20);
    addWindows(kit, {6, 6}, 3, 4);
    addPane(kit.color(bark), {0, 2, 3.08f}, {2.4f, 4});
    // The empty top size brings the four sides together in a point at height 31.
    kit.color(navy).taperedBox({0, 20, 0}, {7, 7}, {}, 11, wallsOnly);
    for (int wall = 0; wall < 4; ++wall) {
        // Pitching by 90 turns the disc's upper side outwards, so its offset of 3.08 becomes a
        // distance from the tower's axis, just beyond the wall at 3.
        const auto face = kit.at({0, 17, 0}, {90, wall * 90.0f, 0});
        kit.color(butter).disc({0, 3.08f, 0}, 1.7f, 8);
    }
}

void barn(MeshKit& kit, Color walls)
{
    constexpr Vec2 plan{16, 10};
    addWalls(kit.color(walls), plan, 6);
    addPitchedRoof(kit, plan, 6, 3.5f, walls, slate);
    kit.color(chalk);
    for (const float x : {-4.0f, 4.0f})
        addPane(kit, {x, 2.1f, plan.y / 2 + 0.08f}, {4, 4.2f});
}

void lighthouse(MeshKit& kit)
{
    constexpr int bands = 5;
    constexpr float height = 25;
    // Runs from radius 4.2 at the ground to 2.6 at height 25. Neighbouring bands ask for the same
    // point, so they join. Multiplying before dividing keeps the integers from being divided by
    // each other.
    const auto wallAt = [](int band) { return Vec2{4.2f - 1.6f * band / bands, height * band / bands}; };
    kit.color(stone).lathe({}, {{5.6f, -foundations}, {5.4f, 1}, {0, 1}});
    for (int band = 0; band < bands; ++band)
        kit.color(band % 2 == 0 ? chalk : coral).lathe({}, {wallAt(band), wallAt(band + 1)});

    constexpr Vec3 gallery{0, height, 0};
    kit.color(slate).lathe(gallery, {{2.6f, -0.8f}, {4, 0}, {4, 0.9f}, {0, 0.9f}});
    kit.color(Color::bytes(255, 238, 150)).lathe(gallery, {{2.2f, 0.9f}, {2.2f, 4.2f}});
    kit.color(coral).lathe(gallery, {{3.1f, 4.2f}, {0, 7.2f}});
}

void beachHut(MeshKit& kit, Color walls)
{
    constexpr Vec2 plan{3.4f, 3.4f};
    addWalls(kit.color(walls), plan, 3);
    addPane(kit.color(chalk), {0, 1.1f, plan.y / 2 + 0.08f}, {1.3f, 2.6f});
    // Turns the ridge to run along z, which puts a gable above the door. The plan is square, so
    // the roof still fits.
    const auto frame = kit.at({}, {0, 90, 0});
    addPitchedRoof(kit, plan, 3, 1.3f, walls, chalk);
}

void parasol(MeshKit& kit, Color cloth)
{
    kit.color(chalk).cylinder({0, -0.5f, 0}, {0, 3.6f, 0}, 0.22f, 0, 3, false);
    for (int gore = 0; gore < 6; ++gore) {
        const auto frame = kit.at({}, {0, gore * 60.0f, 0});
        // Half a gore's width is 2.2 * tan(30°) = 1.27, so neighbours 60 degrees apart meet at
        // their edges.
        kit.color(gore % 2 == 0 ? cloth : chalk).triangle({0, 3.8f, 0}, {-1.27f, 2.9f, 2.2f}, {1.27f, 2.9f, 2.2f});
    }
    kit.color(cloth).tile({2.6f, 0.3f, 1}, {1.4f, 2.8f});
}

void crane(MeshKit& kit)
{
    constexpr Vec3 pivot{0, 10, 1}, tip{0, 18, 13}, mast{0, 16, -2};
    kit.color(butter).taperedBox({}, {4, 4}, {2, 2}, 8, wallsOnly).beam(pivot, tip, 0.9f).beam(pivot, mast, 0.6f);
    kit.color(coral).box({0, 9.6f, -0.6f}, {3.4f, 3.2f, 5.4f});
    addPane(kit.color(glass), {0, 10, 2.2f}, {2.6f, 1.4f});
    // The rope hangs straight down to 9, just inside the load, whose top is at 9.05.
    kit.color(tyre).beam(mast, tip, 0.2f).beam(tip, {0, 9, tip.z}, 0.2f);
    kit.color(navy).box({0, 7.8f, tip.z}, {6, 2.5f, 2.5f});
}

void streetLamp(MeshKit& kit)
{
    kit.color(slate).cylinder({}, {0, 6.5f, 0}, 0.3f, 0, 3, false);
    kit.color(cream).lathe({0, 5.4f, 0}, {{0, 0}, {0.7f, 0.6f}, {0, 1.2f}}, 3);
}

void turbineMast(MeshKit& kit)
{
    kit.color(chalk).cylinder({0, -foundations, 0}, {0, turbineHub.y, 0}, 1.2f, 0.55f, 5, false);
    // Its front is at z = 1.6, where the rotor's cone begins once placed at the hub: 1.8 - 0.2.
    kit.box({0, turbineHub.y, -0.2f}, {1.6f, 1.6f, 3.6f});
}

void turbineRotor(MeshKit& kit)
{
    kit.color(coral).cylinder({0, 0, -0.2f}, {0, 0, 1.6f}, 1, 0, 5, false);
    for (int blade = 0; blade < 3; ++blade) {
        // The scale flattens the blade along the axis it turns about.
        const auto frame = kit.at({}, {0, 0, blade * 120.0f}, {1, 1, 0.3f});
        kit.color(chalk).lathe({}, {{0.3f, 0}, {1.2f, 3}, {0, 13}}, 4);
    }
}

void bigWheelStand(MeshKit& kit)
{
    kit.color(stone).box({0, -1, 0}, {18, 3, 8}, MeshKit::Bottom);
    kit.color(slate).beam(bigWheelHub - 2.0f * maths::forward, bigWheelHub + 2.0f * maths::forward, 1.2f);
    for (const float z : {-1.0f, 1.0f}) {
        for (const float x : {-7.0f, 7.0f})
            kit.beam({x, 0, 3 * z}, bigWheelHub + Vec3{0, 0, 1.8f * z}, 0.7f);
    }
}

void bigWheel(MeshKit& kit)
{
    constexpr int cabins = 10;
    constexpr Vec3 rim{0, 13.5f, 0};
    // Must turn by the same angle as the cabins' frames, so that each piece of rim ends where the
    // next begins.
    const Vec3 nextRim = maths::aboutAxis(360.0f / cabins, maths::forward) * rim;
    for (int cabin = 0; cabin < cabins; ++cabin) {
        const auto frame = kit.at({}, {0, 0, cabin * 360.0f / cabins});
        kit.color(chalk).cylinder({}, rim, 0.3f, 0.3f, 3, false).cylinder(rim, nextRim, 0.45f, 0.45f, 3, false);
        // With ten cabins and five paints, opposite cabins match. The lowest hangs down to 17 -
        // 13.5 - 2 = 1.5 above the ground.
        kit.color(bright[cabin % 5]).ball(rim, Vec3{2});
    }
}

}
