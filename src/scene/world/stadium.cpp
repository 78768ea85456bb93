/*
 * Builds four stands round the pitch from one table of sides. Each side becomes a set of parts
 * that share a turn and a distance from the centre: seating, seats with their fans, roof and
 * floodlight. The fans' bobbing is worked out anew before each drawing, from the clock and the
 * state of the match.
 */
#include "engine/core/clocks.h"
#include "engine/core/objects/stage.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "match/match.h"
#include "scene/interface/theme.h"
#include "scene/models/stand.h"
#include "scene/world/world.h"

namespace scene {
namespace {

// From the centre spot to the front walls.
constexpr Vec2 halfBowl{38, 54};

using theme::lilac, theme::sky;
constexpr Color blues = Color::bytes(92, 170, 245), reds = Color::bytes(226, 100, 100);
// What is left of each half side once the corner bend is taken off. The east and west stands run
// along the pitch's length, so they take y, and the other two take x.
constexpr Vec2 halfStraight = halfBowl - Stand::bendRadius;

struct Side {
    const char* name;
    float yaw, distance;
    Stand stand;
};

// The blues fill the northern half of the bowl and the reds the southern.
constexpr Side sides[] = {{"East", 90, halfBowl.x, {halfStraight.y, 5, sky, blues, reds}},
                          {"North", 0, halfBowl.y, {halfStraight.x, 4, lilac, blues, blues, false, true}},
                          {"West", 270, halfBowl.x, {halfStraight.y, 5, sky, reds, blues, true}},
                          {"South", 180, halfBowl.y, {halfStraight.x, 4, lilac, reds, reds, false, true}}};

// How high a group of fans is off its seats: they sway all the time, and leap while a goal is celebrated.
float fansLift(int group)
{
    // Each group starts a fraction of a beat after the one before, so the crowd does not move as
    // one. The cast keeps that fraction from being cut to 0 by integer division.
    const double beats = 1.1 * clocks::elapsed() + static_cast<double>(group) / Stand::fanGroups;
    const auto hop = [&](double perBeat) {
        return static_cast<float>(std::abs(std::sin(beats * perBeat * maths::pi)));
    };
    // After a goal the lift runs from 0.15 to 0.85 at twice the pace; otherwise it runs from 0 to
    // 0.12.
    return Soccer::isAfterGoal() ? 0.15f + 0.7f * hop(2) : 0.12f * hop(1);
}

void addCrowd(Object& seats, const Stand& stand, int seed)
{
    constexpr float detailPixels = 11;
    for (int group = 0; group < Stand::fanGroups; ++group) {
        Object& object = seats.addChild("Fans");
        auto& fans = object.add<gfx::MeshRenderer>(stand.fans(group, seed, false));
        fans.distantMesh = stand.fans(group, seed, true);
        fans.distantBelow = detailPixels;
        fans.castsShadows = fans.receivesShadows = false;
        // The callback outlives this loop, so it holds its own copies of the reference and the
        // group number.
        fans.beforeDrawing = [self = Ref(object), group] { self->setLocalPosition({0, fansLift(group), 0}); };
    }
}

void addSide(Object& stadium, const Side& side, int number)
{
    const auto addPart = [&](std::string name, gfx::MeshRef mesh) -> gfx::MeshRenderer& {
        Object& part = stadium.addChild(std::move(name));
        part.setLocalEuler({0, side.yaw, 0});
        // The turn must be set first, because `forward` follows from it: East, turned by 90, moves
        // out by 38.
        part.setLocalPosition(part.forward() * side.distance + maths::up * groundLevel);
        return part.add<gfx::MeshRenderer>(std::move(mesh));
    };

    addPart(fmt::format("Stadium_Seating_{}", side.name), side.stand.terraces())
        .object()
        .add<physics::Collider>(physics::Shape::triangles(side.stand.outline()), 0.3f)
        .setEnabled(false);

    gfx::MeshRenderer& seats = addPart(fmt::format("Stadium_Seats_{}", side.name), side.stand.seats());
    seats.castsShadows = false;
    addCrowd(seats.object(), side.stand, number);

    addPart(fmt::format("Stadium_Roof_{}", side.name), side.stand.roof()).receivesShadows = false;

    gfx::MeshRenderer& light = addPart(fmt::format("Stadium_Light_{:02}", number), side.stand.floodlight());
    light.materials.push_back(gfx::makeMaterial({.name = "Lamp", .isLit = false}));
    light.receivesShadows = false;
}

}

void authorStadium()
{
    Object& stadium = stage::create("Quillon_Stadium");
    int number = 0;
    // The number, 1 to 4, names the floodlight and seeds the side's crowd.
    for (const Side& side : sides)
        addSide(stadium, side, ++number);
}

}
