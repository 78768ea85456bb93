#include "engine/core/stage.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "scene/interface/theme.h"
#include "scene/models/stand.h"
#include "scene/world/world.h"

namespace scene {
namespace {

// From the centre spot to the front walls.
constexpr Vec2 halfBowl{38, 54};

constexpr Stand sideStand{halfBowl.y - Stand::bendRadius, 5, theme::sky};
constexpr Stand mainStand{sideStand.halfLength, sideStand.blocks, sideStand.seatColor, true};
constexpr Stand endStand{halfBowl.x - Stand::bendRadius, 4, theme::lilac, false, true};

struct Side {
    const char* name;
    float yaw, distance;
    Stand stand;
};

constexpr Side sides[] = {{"East", 90, halfBowl.x, sideStand},
                          {"North", 0, halfBowl.y, endStand},
                          {"West", 270, halfBowl.x, mainStand},
                          {"South", 180, halfBowl.y, endStand}};

void addSide(Object& stadium, const Side& side, int number)
{
    constexpr float crowdDetailPixels = 11;
    const auto addPart = [&](std::string name, gfx::MeshRef mesh) -> gfx::MeshRenderer& {
        Object& part = stadium.addChild(std::move(name));
        part.setLocalEuler({0, side.yaw, 0});
        part.setLocalPosition(part.forward() * side.distance + maths::up * groundLevel);
        return part.add<gfx::MeshRenderer>(std::move(mesh));
    };

    addPart(fmt::format("Stadium_Seating_{}", side.name), side.stand.terraces())
        .object()
        .add<physics::Collider>(physics::Shape::triangles(side.stand.outline()), 0.3f)
        .setEnabled(false);

    gfx::MeshRenderer& seats = addPart(fmt::format("Stadium_Seats_{}", side.name), side.stand.seats(number, false));
    seats.distantMesh = side.stand.seats(number, true);
    seats.distantBelow = crowdDetailPixels;
    seats.castsShadows = false;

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
    for (const Side& side : sides)
        addSide(stadium, side, ++number);
}

}
