/*
 * Builds the career screen's globe on an otherwise empty stage and checks how it turns, moves and
 * carries its markers. A test sets the chosen continent or the target position, lets frames run
 * and then measures angles and places.
 */
#include "engine/core/frame.h"
#include "engine/core/objects/stage.h"
#include "engine/render/renderer.h"
#include "engine/system/runtime.h"
#include "presentation/scenery/earth.h"
#include "scene/interface/career/career_screens.h"
#include "scene/models/globe_mesh.h"
#include "screens/career/team_choice.h"

#include <gtest/gtest.h>

namespace {

class Globe : public testing::Test {
protected:
    Globe()
    {
        runtime::start();
        stage::build([] { scene::career::authorGlobe(stage::create("Screen")); });
        earth = stage::find<Earth_script>("lowpoly_earth");
    }

    // The choice is global and must be set before the globe is told to focus. Four seconds give
    // the turn time to settle.
    void choose(s_Country continent)
    {
        GUI_Manager::ChosenContinent_ZN = continent;
        earth->Focus_On_Continent();
        frame::runFor(4);
    }

    Ref<Earth_script> earth;
};

TEST_F(Globe, TurnsTheChosenContinentToTheCameraAndSpinsOnUpright)
{
    const Object& globe = earth->object();
    earth->Earth_posTarget = earth->Earth_posZoomedHigh;
    choose(s_Country::EUROPE);
    const Vec3 toCamera = stage::find("Camera RenderTexture")->position() - globe.position();
    EXPECT_LT(maths::angleBetween(stage::find("Marker_Europe")->position() - globe.position(), toCamera), 0.5f);

    choose(s_Country::NONE);
    EXPECT_FALSE(earth->Marker_selected);
    EXPECT_LT(maths::angleBetween(globe.up(), maths::up), 0.5f);
    const float yaw = globe.euler().y;
    frame::runFor(1);
    // The difference is taken around the circle, so a yaw going from 340 to 30 counts as 50
    // degrees.
    EXPECT_NEAR(maths::deltaAngle(yaw, globe.euler().y), 50, 2);
}

TEST_F(Globe, JumpsToTheHighPlacesAndGlidesToTheZoomedOnes)
{
    earth->Earth_posTarget = earth->Earth_posHigh;
    frame::run();
    EXPECT_EQ(earth->object().position(), earth->Earth_posInit + Vec3(0, 150, 0));

    earth->Earth_posTarget = earth->Earth_posZoomed;
    frame::run();
    frame::run();
    // A glide leaves nine tenths of the way after each frame: 150, then 135, then 121.5.
    EXPECT_NEAR(earth->object().position().y, 150 * 0.81f, 0.01f);
}

TEST_F(Globe, EveryMarkerStandsOnLand)
{
    const gfx::MeshRef mesh = scene::globeMesh();
    const auto isNearLand = [&](Vec3 direction) {
        return std::ranges::any_of(mesh->vertices, [&](const gfx::Vertex& vertex) {
            // Land is raised above the unit sphere, and a land vertex within 3 degrees counts as
            // near.
            return length(vertex.position) > 1.005f && maths::angleBetween(vertex.position, direction) < 3;
        });
    };
    for (const Object* marker : earth->object().children())
        EXPECT_TRUE(isNearLand(marker->localPosition())) << marker->name;
    // A counterexample, without which a check that accepted every direction would pass.
    EXPECT_FALSE(isNearLand(scene::Coordinates{30, -45}.direction())) << "the Atlantic";
}

}
