/*
 * Puts the moving things into the scene: road traffic, boats, aircraft, wind turbines and the big
 * wheel. A route is an object whose children are its waypoints, and drive() reads them back to
 * place a vehicle part of the way round before PathFollower takes over. Paths must therefore have
 * their waypoints before anything drives on them. Turning parts hang from their stands instead,
 * and those stands take ground from the site.
 */
#include "engine/core/objects/object.h"
#include "presentation/scenery/combine_mesh.h"
#include "presentation/scenery/props.h"
#include "scene/models/scenery/buildings.h"
#include "scene/models/scenery/palette.h"
#include "scene/models/scenery/vehicles.h"
#include "scene/world/island/site.h"

#include <algorithm>

namespace scene::island {
namespace {

using namespace paints;

// The waypoints' order among the children is the direction of travel.
Object& addPath(Object& moving, std::string name, const std::vector<Vec3>& points)
{
    Object& path = moving.addChild(std::move(name));
    for (const Vec3& point : points)
        path.addChild("Waypoint").setPosition(point);
    return path;
}

/// Clockwise from the north.
std::vector<Vec3> oval(Vec3 centre, Vec2 radii)
{
    // 24 points on a circle, stretched by the radii.
    std::vector<Vec3> points;
    for (int heading = 0; heading < 360; heading += 15)
        points.push_back(centre + atHeight(towards(heading, 1) * radii, 0));
    return points;
}

/// Sets a vehicle going along a path, from that share of the way round.
void drive(Object& vehicle, Object& path, float share, float unitsPerSecond)
{
    std::vector<Vec3> route;
    for (const Object* waypoint : path.children())
        route.push_back(waypoint->position());
    // Closes the loop, so the way back to the start counts as a leg. The path needs at least one
    // waypoint.
    route.push_back(route.front());

    float way = 0;
    for (std::size_t i = 1; i < route.size(); ++i)
        way += share * distance(route[i - 1], route[i]);
    // Uses up whole legs until the rest fits into one. On a square with sides of 10, a share of
    // 0.3 gives 12: one leg, then 2 along the second. Keep the share from 0 to below 1, or the
    // search may run past the last leg.
    std::size_t leg = 0;
    for (; way > distance(route[leg], route[leg + 1]); ++leg)
        way -= distance(route[leg], route[leg + 1]);

    vehicle.setPosition(maths::moveTowards(route[leg], route[leg + 1], way));
    // Two waypoints in a row must not coincide, or there is no direction to face.
    vehicle.setRotation(maths::lookRotation(route[leg + 1] - route[leg]));
    vehicle.add<PathFollower>(path, unitsPerSecond);
    vehicle.add<Plugin_CarPath>();
}

/// An object that shows one model.
template <class Model, class... Paint>
Object& addModel(Object& parent, std::string name, Model model, Paint... paint)
{
    MeshKit kit;
    model(kit, paint...);
    return show(parent.addChild(std::move(name)), kit);
}

void spin(Object& part, Vec3 hub, float turnsPerSecond)
{
    // The hub is measured from the parent, so the part must already hang from its stand.
    part.setLocalPosition(hub);
    part.add<Plugin_PlanePropellor>().rot_perSec = turnsPerSecond;
}

// A lane has one speed, so nobody runs into the car in front.
void addLane(Object& moving, std::string name, const std::vector<Vec3>& corners, float speed, Color busColor)
{
    Object& lane = addPath(moving, std::move(name), corners);
    drive(addModel(moving, "Vehicle_Bus", models::bus, busColor), lane, 0.3f, speed);
    // The shares keep clear of the bus at 0.3. Starting the colours from the speed gives the two
    // lanes different ones.
    for (int number = static_cast<int>(speed); const float share : {0.05f, 0.19f, 0.47f, 0.53f, 0.78f})
        drive(addModel(moving, "Vehicle_Car", models::car, nth(bright, number++)), lane, share, speed);
}

void addRoadTraffic(Object& moving)
{
    constexpr float laneOffset = 2.2f;
    std::vector<Vec3> outerLane = ringRoad(laneOffset);
    // ringRoad runs clockwise, so the outer lane is turned round to make oncoming traffic. Both
    // lanes then keep to the right.
    std::ranges::reverse(outerLane);
    addLane(moving, "Path_Lane_Inner", ringRoad(-laneOffset), 9, coral);
    addLane(moving, "Path_Lane_Outer", outerLane, 11, butter);
}

void addShipping(Object& moving)
{
    Object& regatta = addPath(moving, "Path_Regatta", oval({170, seaLevel, -10}, {16, 62}));
    for (int boat = 0; boat < 3; ++boat)
        drive(addModel(moving, "Vehicle_Yacht", models::sailingBoat, nth(bright, boat)), regatta, boat * 0.29f, 3);

    // This oval goes round the whole island and stays outside the regatta's, which reaches x =
    // 186. The yachts on it sail at the ferry's speed, so the gaps between them hold.
    Object& cruise = addPath(moving, "Path_Cruise", oval({0, seaLevel, 30}, {236, 242}));
    drive(addModel(moving, "Vehicle_Ferry", models::ferry), cruise, 0.43f, 5);
    for (const float share : {0.1f, 0.62f, 0.8f})
        drive(addModel(moving, "Vehicle_Yacht", models::sailingBoat, coral), cruise, share, 5);
}

// They keep to the north and the west, where they never come between a camera and the pitch.
void addAircraft(Object& moving)
{
    Object& plane = moving.addChild("Vehicle_Plane");
    Object& airframe = plane.addChild("Airframe");
    addModel(airframe, "Body", models::plane);
    addModel(airframe, "Banner", models::banner);
    airframe.add<CombineMesh>().forced_rot = {0, 0, -10};
    // The propeller hangs from the plane and not from the airframe, because it has to turn by
    // itself while CombineMesh handles the body and the banner.
    spin(addModel(plane, "Vehicle_Plane_Propellor_Yellow", models::propeller), models::propellerHub, 4.3f);
    // The highest hill, at (-88, 150), lies inside this oval, so the plane circles it.
    drive(plane, addPath(moving, "Path_Flight", oval({-45, 58, 165}, {135, 95})), 0.42f, 20);

    drive(addModel(moving, "Vehicle_Balloon", models::balloon),
          addPath(moving, "Path_Balloon", oval({-150, 44, -10}, {24, 40})), 0, 1.2f);
}

void addWheelsAndRotors(Site& site, Object& moving)
{
    const auto erect = [&](Object& stand, Vec2 place, float heading, float radius) -> Object& {
        // Taking the ground helps against what is planted afterwards, so this has to run before
        // plantWoods.
        site.take(place, radius);
        stand.setPosition(site.terrain.at(place).position);
        stand.setEuler({0, heading, 0});
        return stand;
    };

    for (float turns = 0.16f; const Vec2& place : {Vec2{8, 174}, Vec2{38, 158}, Vec2{66, 140}}) {
        Object& mast = erect(addModel(moving, "Turbine", models::turbineMast), place, 150, 6);
        // The speed goes up before it is used, so the rotors get 0.185, 0.21 and 0.235 and don't
        // turn in step.
        spin(addModel(mast, "Rotor", models::turbineRotor), models::turbineHub, turns += 0.025f);
    }
    Object& stand = erect(addModel(moving, "Big_Wheel", models::bigWheelStand), {99, -100}, 140, 14);
    spin(addModel(stand, "Wheel", models::bigWheel), models::bigWheelHub, 0.025f);
}

}

void authorTraffic(Site& site, Object& moving)
{
    addRoadTraffic(moving);
    addShipping(moving);
    addAircraft(moving);
    // Among these four steps, this one alone needs the site, for its ground and its heights.
    addWheelsAndRotors(site, moving);
}

}
