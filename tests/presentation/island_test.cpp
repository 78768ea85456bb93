/*
 * Watches the island's moving parts over time: vehicles on their paths, the waves of the sea and
 * the blending at its edge. It also checks the two components that merge child meshes into one.
 * Vehicle tests use the full world, while the others build just the few objects they need. Since
 * the components work during frames or while the stage is built, a test lets that happen before it
 * looks at the result.
 */
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "presentation/scenery/combine_mesh.h"
#include "presentation/scenery/props.h"
#include "presentation/scenery/water.h"
#include "scene/world/island/site.h"
#include "support/world_fixture.h"

namespace {

using namespace scene::island;
using Island = WorldTest;

/// A child that shows one tile about its origin.
Object& addTile(Object& parent, Vec3 position, std::vector<gfx::MaterialRef> materials)
{
    Object& child = parent.addChild("Tile");
    child.setLocalPosition(position);
    // The tile has two triangles, so an empty material list leaves its one part without a
    // material.
    child.add<gfx::MeshRenderer>(scene::MeshKit().tile({}, Vec2{2}).build(), std::move(materials));
    return child;
}

TEST_F(Island, CarsKeepToTheRoadBoatsToTheSeaAndAircraftToTheAir)
{
    const Terrain land;
    const auto vehicles = Soccer::moving->getAllBelow<PathFollower>();
    // With no vehicles the loops below would check nothing and still pass.
    ASSERT_FALSE(vehicles.empty());
    for (int second = 0; second < 300; ++second) {
        frame::runFor(1);
        for (const Ref<PathFollower>& vehicle : vehicles) {
            const Vec3 at = vehicle->object().position();
            const Vec2 place{at.x, at.z};
            SCOPED_TRACE(fmt::format("{} at {}", vehicle->object().name, at));
            // The height tells what a vehicle is: near sea level a boat, below 1 a car, otherwise
            // an aircraft. A car may be slightly inside the plaza's edge, as its place is also
            // tested 3 percent further out: 100 from the centre is tried at 103.
            if (at.y < seaLevel + 1)
                ASSERT_EQ(land.at(place).cover, Terrain::Cover::Sea);
            else if (at.y < 1)
                ASSERT_TRUE(distanceFromPlaza(place) < 8 && distanceFromPlaza(place * 1.03f) > 0);
            else
                ASSERT_GT(at.y, land.at(place).position.y + 15);
        }
    }
}

TEST_F(Island, AVehicleThatIsSwitchedOnAgainStartsOver)
{
    const Object& bus = *Soccer::moving->child("Vehicle_Bus");
    const Vec3 start = bus.position();
    frame::runFor(5);
    const Vec3 later = bus.position();
    // Makes sure that the bus has gone far enough for a restart to be told from standing still.
    ASSERT_GT(distance(start, later), 20);

    Soccer::moving->setActive(false);
    Soccer::moving->setActive(true);
    EXPECT_LT(distance(bus.position(), start), 1);
    frame::runFor(5);
    // The same time after the restart gives the same place, so the path depends on the time since
    // switching on.
    EXPECT_LT(distance(bus.position(), later), 1);
}

TEST(Water, GetsFlatFacetsThatRiseInStepAWavelengthApart)
{
    gfx::Mesh mesh;
    for (const Vec3& corner : {Vec3{2, 0, 2}, Vec3{2, 0, 2.71f}, Vec3{2.355f, 0, 2}, Vec3{3, 0, 3}})
        mesh.vertices.push_back({.position = corner});
    mesh.subMeshes = {{0, 1, 2, 2, 1, 3}};
    Water_LowPoly::makeMeshLowPoly(mesh);
    // The two triangles shared corners 1 and 2. Afterwards each has three vertices of its own, six
    // in all, which is what lets each facet have its own normal.
    EXPECT_EQ(mesh.subMeshes[0], (std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5}));

    Water_LowPoly().CalcWave(mesh, 0.4717);
    // The second corner lies 0.71 from the first along z and stands equally high. The third lies
    // half as far off, 0.355 along x, and is at the opposite height.
    EXPECT_NEAR(mesh.vertices[0].position.y, 0.48f, 1e-3);
    EXPECT_NEAR(mesh.vertices[1].position.y, 0.48f, 1e-3);
    EXPECT_NEAR(mesh.vertices[2].position.y, -0.48f, 1e-3);
    // Both vertices come from the same corner, one for each triangle, so differing normals prove
    // the flat shading.
    EXPECT_NE(mesh.vertices[2].normal, mesh.vertices[3].normal);
}

/// The moving sea under a main camera.
class EdgeBlend : public testing::Test {
protected:
    EdgeBlend()
    {
        runtime::start();
        stage::build([this] {
            camera = addMainCamera();
            Object& sea = stage::create("Sea");
            sea.add<gfx::MeshRenderer>(scene::MeshKit().tile({}, Vec2{2}).build());
            water = sea.add<Water_LowPoly>();
        });
    }

    static Ref<gfx::Camera> addMainCamera()
    {
        auto& added = stage::create("Camera").add<gfx::Camera>();
        added.isMain = true;
        return added;
    }

    static bool keepsDepth(const gfx::Camera& camera)
    {
        return has(camera.depthTextureMode, gfx::Camera::DepthTextureMode::Depth);
    }

    static bool isKeywordOn() { return gfx::isShaderKeywordEnabled(Water_LowPoly::edgeBlendKeyword); }

    Ref<gfx::Camera> camera;
    Ref<Water_LowPoly> water;
};

TEST_F(EdgeBlend, TheKeywordFollowsTheFlagAndEachMainCameraKeepsItsDepth)
{
    frame::run();
    EXPECT_TRUE(isKeywordOn());
    EXPECT_TRUE(keepsDepth(*camera));

    water->edgeBlend = false;
    // The flag takes effect on the next frame, not when it is set.
    frame::run();
    EXPECT_FALSE(isKeywordOn());

    water->edgeBlend = true;
    // The old main camera is switched off so that the new one takes its place. The new one has no
    // depth texture until the water's next frame asks for it.
    camera->setEnabled(false);
    const Ref<gfx::Camera> next = addMainCamera();
    EXPECT_FALSE(keepsDepth(*next));
    frame::run();
    EXPECT_TRUE(isKeywordOn());
    EXPECT_TRUE(keepsDepth(*next));
}

TEST_F(EdgeBlend, ADeviceWithoutDepthTexturesTurnsItOffForGood)
{
    frame::run();
    ASSERT_TRUE(isKeywordOn());

    gfx::withholdDepthTextures(true);
    frame::run();
    EXPECT_FALSE(water->edgeBlend);
    EXPECT_FALSE(isKeywordOn());

    // Depth textures are available again, yet the flag stays off, since the water cleared it
    // itself and does not remember the earlier value.
    gfx::withholdDepthTextures(false);
    frame::run();
    EXPECT_FALSE(water->edgeBlend);
    EXPECT_FALSE(isKeywordOn());
}

TEST(Combining, MergesByMaterialNameInWorldCoordinatesAndLeavesOutMismatches)
{
    runtime::start();
    // Each call makes a new material, so the two called \"Stone\" are different objects that can
    // be matched by name alone.
    const auto named = [](const char* name) { return gfx::makeMaterial({.name = name}); };
    Ref<Object> root, merged, mismatch;
    stage::build([&] {
        root = stage::create("Root");
        root->setPosition({10, 0, 0});
        root->add<CombineMeshMaterial>();
        merged = addTile(*root, {}, {named("Stone")});
        addTile(*root, {}, {named("Grass")});
        addTile(*root, {4, 0, 0}, {named("Stone")});
        addTile(*root, {}, {named("Hidden")}).setActive(false);
        mismatch = addTile(*root, {}, {});
    });

    const Ref<gfx::MeshRenderer> whole = root->get<gfx::MeshRenderer>();
    ASSERT_EQ(whole->materials.size(), 2u);
    EXPECT_EQ(whole->materials[0]->name, "Stone");
    // Two tiles of two triangles with three indices each make 12. The hidden tile adds neither
    // indices nor a third material.
    EXPECT_EQ(whole->mesh->subMeshes.at(0).size(), 12u);
    // The stone tiles are centred at 0 and 4, so their middle is 2, and the root's 10 makes it 12
    // in the world.
    EXPECT_EQ(root->toWorld(whole->mesh->bounds().centre()), Vec3(12, 0, 0));
    EXPECT_FALSE(merged->isActive());
    // A tile without a material for its mesh part is not merged, so it has to stay visible itself.
    EXPECT_TRUE(mismatch->isActive());
}

TEST(Combining, KeepsOneMeshRelativeToItsObjectInTheLastMaterial)
{
    runtime::start();
    const gfx::MaterialRef last = gfx::makeMaterial({.name = "Last"});
    Ref<Object> root;
    stage::build([&] {
        root = stage::create("Root");
        root->setPosition({10, 0, 0});
        // The turn is there to show up in the result if world coordinates slipped into the mesh.
        root->setEuler({0, 90, 0});
        root->add<CombineMesh>();
        addTile(*root, {}, {gfx::plainMaterial()});
        addTile(*root, {4, 0, 0}, {last});
    });

    const Ref<gfx::MeshRenderer> whole = root->get<gfx::MeshRenderer>();
    EXPECT_EQ(whole->materials, std::vector{last});
    EXPECT_EQ(whole->mesh->triangleCount(), 4u);
    // The middle of 0 and 4 in the root's own coordinates; neither its position of 10 nor its turn
    // enters. The root must keep that turn, or the merged mesh would face another way.
    EXPECT_LT(distance(whole->mesh->bounds().centre(), Vec3(2, 0, 0)), 1e-3f);
    EXPECT_NEAR(root->euler().y, 90, 1e-3);
}

}
