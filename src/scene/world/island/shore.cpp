/*
 * Builds what lies along and beyond the waterline: the harbour with its quay, breakwater and
 * boats, the beach, and the rocks and islets out at sea. Land positions are mostly given as a
 * heading and a distance from the water, so they follow the shore as it bends, while the harbour
 * uses fixed coordinates around the quay. Harbour and beach take their ground from the site so
 * that trees planted later keep off; things in the sea are placed through the kit alone and take
 * none.
 */
#include "scene/models/scenery/buildings.h"
#include "scene/models/scenery/nature.h"
#include "scene/models/scenery/palette.h"
#include "scene/models/scenery/vehicles.h"
#include "scene/world/island/site.h"
#include "scene/world/world.h"

namespace scene::island {
namespace {

using namespace paints;

constexpr float quayLevel = groundLevel + 0.2f;
// It spans x from -14 to 58 and z from -126 to -100, with the boats and jetties on the side of
// lower z.
constexpr Rect quay{-14, -126, 72, 26};

// A negative distance gives a point out at sea, which the offshore rocks rely on.
Vec2 inland(float heading, float fromWater)
{
    return towards(heading, shoreDistance(heading) - fromWater);
}

/// Masonry from the sea bed up to the quay's level.
void addMole(MeshKit& kit, Vec2 centre, Vec2 size)
{
    constexpr float depth = 6;
    // The foot is 1 wider than the top in both directions, so each wall leans in by half a unit
    // over the full depth.
    kit.color(stone).taperedBox(atHeight(centre, quayLevel - depth), size + 1.0f, size, depth, MeshKit::Bottom);
}

void addJetty(MeshKit& kit, Vec3 root, float heading, float length)
{
    // In this frame z runs along the jetty from its root, so the deck and piles need no
    // trigonometry.
    const auto frame = kit.at(root, {0, heading, 0});
    kit.color(timber).box({0, 0, length / 2}, {3.6f, 0.6f, length}, MeshKit::Bottom);
    kit.color(bark);
    // Piles are set from the far end backwards, so the tip is always supported: a length of 24
    // puts pairs at 24, 15 and 6.
    for (float z = length; z > 4; z -= 9) {
        for (const float x : {-1.9f, 1.9f})
            kit.cylinder({x, -4, z}, {x, 1.2f, z}, 0.45f, 0.4f, 3, false);
    }
}

void addBreakwater(MeshKit& kit)
{
    // The first mole leaves the quay's edge at z -126 and runs to -164, where the second begins
    // and turns along x to 16, so the two form an L.
    addMole(kit, {-11, -145}, {6, 38});
    addMole(kit, {1, -167}, {30, 6});
    const auto frame = kit.at({13, quayLevel, -167}, {}, Vec3{0.36f});
    models::lighthouse(kit);
}

void addCargo(MeshKit& kit)
{
    constexpr Vec3 container{6, 2.6f, 2.6f};
    constexpr Vec3 stacks[] = {{30, 0, -110}, {30, 1, -110}, {30, 0, -113},
                               {37, 0, -110}, {37, 0, -113}, {37, 1, -113}};
    for (int number = 0; const Vec3& stack : stacks) {
        kit.color(nth(bright, number++));
        // The y of a stack counts levels, not units: level 0 has its centre 1.3 above the quay and
        // level 1 has it at 3.9.
        kit.box({stack.x, quayLevel + (stack.y + 0.5f) * container.y, stack.z}, container, MeshKit::Bottom);
    }
}

void addIslet(Site& site, MeshKit& kit, Vec2 place, float radius, float height)
{
    const auto frame = kit.at(atHeight(place, seaLevel), {0, site.random.real(0, 360), 0});
    {
        // The squashed frame ends with this block, so the pines below keep their proportions.
        // Widths in the profiles are shares of the radius, while heights are in plain units
        // because y is not scaled.
        const auto oval = kit.at({}, {}, {radius, 1, radius * 0.75f});
        kit.color(sand).lathe({}, {{1.3f, -1}, {0.95f, 1.6f}}, 7);
        kit.color(rock).lathe({}, {{0.95f, 1.6f}, {0.8f, height * 0.6f}}, 7);
        kit.color(meadow).lathe({}, {{0.8f, height * 0.6f}, {0.4f, height * 0.92f}, {0, height}}, 7);
    }
    for (int tree = 0; tree < 3; ++tree) {
        const auto foot = kit.at(atHeight(towards(tree * 130.0f, radius * 0.3f), height * 0.9f));
        models::pine(kit, nth(needles, tree));
    }
}

void addSandbank(MeshKit& kit, Vec2 place)
{
    const auto frame = kit.at(atHeight(place, seaLevel), {0, 20, 0});
    {
        const auto oval = kit.at({}, {}, {1.3f, 1, 0.9f});
        kit.color(sand).lathe({}, {{11, -1}, {5.5f, 1.7f}, {0, 2.2f}}, 9);
    }
    for (const float heading : {10.0f, 160.0f}) {
        // The two frames nest: the palm is moved 1.2 along the axes of a foot that is already
        // turned and tilted, so the pair lean in different directions. The scales come to 1.28 and
        // 0.98.
        const auto foot = kit.at({0, 2, 0}, {0, heading, -8}, Vec3{1.3f - heading / 500});
        const auto apart = kit.at({1.2f, 0, 0});
        models::palm(kit);
    }
}

}

void buildHarbour(Site& site, MeshKit& kit)
{
    // The frame ends when the lambda returns, so each model is placed on its own and not relative
    // to the one before.
    const auto place = [&](Vec3 position, float heading, auto model, auto... paint) {
        const auto frame = kit.at(position, {0, heading, 0});
        model(kit, paint...);
    };

    addMole(kit, quay.centre(), quay.size());
    // Seven circles stand in for the oblong quay. Halfway between two centres, 5 from each, a
    // radius of 14 still reaches 13.1 to either side, just over half the quay's depth of 26.
    for (float x = quay.xMin() + 8; x < quay.xMax(); x += 10)
        site.take({x, quay.centre().y}, 14);
    addBreakwater(kit);
    addCargo(kit);
    place({-2, quayLevel, -108}, 180, models::barn, coral);
    place({50, quayLevel, -120}, 160, models::crane);
    place({22, quayLevel, -120}, 80, models::car, sky);

    for (const float x : {8.0f, 28.0f})
        addJetty(kit, {x, seaLevel + 2.4f, quay.yMin()}, 180, 24);
    place({2, seaLevel, -138}, 180, models::fishingBoat, coral);
    place({13.5f, seaLevel, -143}, 5, models::sailingBoat, butter);
    place({22.5f, seaLevel, -135}, 178, models::fishingBoat, navy);
    place({33.5f, seaLevel, -142}, 184, models::sailingBoat, coral);
    place({50, seaLevel, -138}, 150, models::fishingBoat, butter);
}

void buildBeach(Site& site, MeshKit& kit)
{
    for (int i = 0; i < 12; ++i) {
        const float heading = 74 + i * 4.4f;
        const auto frame = site.plot(kit, inland(heading, site.random.real(5, 12)), heading, 2);
        models::parasol(kit, nth(bright, i % 3));
    }
    for (int i = 0; i < 6; ++i) {
        const float heading = 98 + i * 2.9f;
        // The huts stand 19 from the water, behind the parasols at 5 to 12, and share one heading
        // so that they form a straight-faced row.
        const auto frame = site.plot(kit, inland(heading, 19), 104, 3);
        models::beachHut(kit, nth(walls, i + 1));
    }
    for (const float heading : {69, 73, 78, 83, 88, 93, 118, 122, 127, 145, 150, 246, 252, 259, 265}) {
        const auto frame = site.plot(kit, inland(heading, site.random.real(14, 20)), site.random.real(0, 360), 3,
                                     site.random.real(1, 1.35f));
        models::palm(kit);
    }
    // The root is 9 inland and the deck is 28 long, so 19 of it reaches past the shoreline.
    addJetty(kit, atHeight(inland(86, 9), seaLevel + 2.2f), 86, 28);
}

void buildOffshore(Site& site, MeshKit& kit)
{
    for (const float heading : {20, 41, 44, 50, 52, 58, 133, 138, 141, 200, 208, 213, 222, 228, 285, 305}) {
        const Vec3 size{site.random.real(3, 6), site.random.real(3, 9), site.random.real(3, 6)};
        // Multiplying the heading by 9 turns neighbouring rocks differently without another random
        // draw.
        const auto frame =
            kit.at(atHeight(inland(heading, -site.random.real(3, 13)), seaLevel), {0, heading * 9, 0}, size);
        models::boulder(kit);
    }

    addSandbank(kit, {66, -172});
    // These distances are measured from the origin and not from the shore.
    addIslet(site, kit, towards(18, 360), 26, 16);
    addIslet(site, kit, towards(292, 370), 34, 20);
    addIslet(site, kit, towards(300, 430), 18, 11);
    addIslet(site, kit, towards(238, 310), 20, 10);
}

}
