/*
 * Checks the geometry of dashed shapes and the path of a car along a route, on objects made for
 * the test. Both tests let frames run and then compare positions with values that can be worked
 * out by hand.
 */
#include "engine/core/objects/stage.h"
#include "engine/render/lines.h"
#include "match/controller.h"
#include "presentation/scenery/props.h"
#include "presentation/shapes/shape.h"
#include "presentation/shapes/shape_dashed.h"
#include "support/pitch_fixture.h"

namespace {

using Shapes = PitchFixture;

TEST_F(Shapes, DashesTakeEveryOtherPartOfALineOrOfACircle)
{
    auto& dashed = *stage::copy(*Soccer::soccer->Prefab_ShapeDashed).get<ShapeDashed_Script>();
    dashed.object().setPosition({5, 0, 0});
    dashed.radiusOfCircle = 2;
    driver::step();
    ASSERT_EQ(dashed.shapes.size(), 6u);
    // Six dashes start 60 degrees apart, so the second starts at x = 5 + 2 cos 60° = 6 and z = 2
    // sin 60° = √3.
    EXPECT_LT(distance(dashed.shapes[1]->rend->positions.front(), Vec3(6, 0, std::sqrt(3.0f))), 0.001f);

    dashed.type = ShapeDashed_Script::shapeType::DASHED_LINE;
    dashed.linePointB = {11, 0, 0};
    driver::step();
    EXPECT_TRUE(dashed.shapes[5]->rend->isShown());
    // The last dash must end exactly on linePointB.
    EXPECT_EQ(dashed.shapes[5]->rend->positions, (std::vector<Vec3>{{10, 0, 0}, {11, 0, 0}}));
}

TEST_F(Shapes, ACarLapsItsRouteAndStartsAfreshWhenSwitchedOnAgain)
{
    Object& route = stage::create("Route");
    for (const Vec3& corner : {Vec3{0, 0, 0}, Vec3{0, 0, 40}, Vec3{40, 0, 40}, Vec3{40, 0, 0}})
        route.addChild("Waypoint").setPosition(corner);
    Object& car = stage::create("Car");
    car.setPosition({0, 0, 15});
    car.add<PathFollower>(route, 10.0f);
    car.add<Plugin_CarPath>();

    driver::wait(4);
    // At speed 10 the car covers 40 units: 25 up to the corner at z = 40, then 15 along x, hence
    // the yaw of 90.
    EXPECT_NEAR(car.position().z, 40, 0.1f);
    EXPECT_NEAR(car.euler().y, 90, 2);

    car.setActive(false);
    car.setActive(true);
    driver::wait(1);
    // Back at its starting place, z = 15, and one second further on.
    EXPECT_LT(distance(car.position(), Vec3(0, 0, 25)), 0.5f);
}

}
