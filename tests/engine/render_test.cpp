/*
 * Draws small scenes and compares single pixels of the captured picture with the colours they must
 * have. The fixture sets up a camera above a flat square, addTile() puts unlit coloured tiles in
 * its view, and seenAt() turns a point of the world into a pixel of a fresh capture. The tests
 * build on this for layers, render textures, depth, culling, skinning, shadows, trails and screen
 * effects. Unlit materials keep the colours exact, so most checks can ask for equality.
 */
#include "engine/core/frame.h"
#include "engine/core/objects/stage.h"
#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/lines.h"
#include "engine/render/particles.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/system/host.h"
#include "engine/system/screen.h"
#include "scene/models/mesh_kit.h"

#include <gtest/gtest.h>

namespace {

using gfx::Pixel;
using scene::MeshKit;

constexpr Pixel black{0, 0, 0}, red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255};

/// Looks straight down on the square from -10 to 10, with +z at the top of the picture.
class Drawing : public testing::Test {
protected:
    // The view is 20 units across 200 pixels, so a unit is 10 pixels and the world's origin falls
    // on pixel (100, 100).
    Drawing() { screen::resize({200, 200}); }

    static gfx::Camera& addCamera()
    {
        Object& object = stage::create("Camera");
        object.setPosition({0, 20, 0});
        object.setEuler({90, 0, 0});
        auto& added = object.add<gfx::Camera>();
        added.isOrthographic = true;
        // Half the height of the view, which therefore reaches from -10 to 10.
        added.orthographicSize = 10;
        return added;
    }

    template <class Renderer = gfx::MeshRenderer>
    static Renderer& addTile(Color color, Vec3 centre, float size)
    {
        return stage::create("Tile").add<Renderer>(MeshKit().color(color).tile(centre, Vec2{size}).build(),
                                                   gfx::makeMaterial({.isLit = false}));
    }

    // Each call captures the picture anew, so a change made between two calls is seen by the
    // second. The cast cuts the screen position down to the pixel that contains it.
    Pixel seenAt(Vec3 point) const
    {
        const Vec3 pixel = camera.worldToScreen(point);
        return gfx::capture().at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    gfx::Camera& camera = addCamera();
};

TEST_F(Drawing, ThePictureIsUprightAlsoAsAFile)
{
    addTile(colors::red, {5, 0, 5}, 10);
    const gfx::Picture picture = gfx::capture();
    // The tile covers 0 to 10 in x and z, which is pixels 100 to 200. Rows count from the bottom,
    // so a flipped picture would show red at (150, 50) and a mirrored one at (50, 150).
    EXPECT_EQ(picture.at(150, 150), red);
    EXPECT_EQ(picture.at(150, 50), black);
    EXPECT_EQ(picture.at(50, 150), black);

    const auto file = host::dataFolder() / "shot.png";
    ASSERT_TRUE(picture.savePng(file));
    EXPECT_EQ(gfx::Picture::load(file).value().pixels, picture.pixels);
    EXPECT_FALSE(picture.savePng(host::dataFolder() / "no folder" / "shot.png"));
}

TEST_F(Drawing, ScreenPointsAndRaysAgreeWithThePicture)
{
    // A picture that is not square and a tilted, turned camera bring out swapped axes or a wrong
    // aspect, which the plain view from above would hide.
    screen::resize({300, 200});
    camera.object().setEuler({70, 30, 0});
    const Vec3 point{7, 0, 4};
    addTile(colors::red, point, 1);

    for (const bool isOrthographic : {true, false}) {
        camera.isOrthographic = isOrthographic;
        EXPECT_EQ(seenAt(point), red);
        const Ray ray = camera.screenRay(camera.worldToScreen(point));
        // Goes along the ray as far as the point is from its origin, and has to arrive at the
        // point.
        EXPECT_LT(distance(ray.at(distance(ray.origin, point)), point), 0.01f);
    }
}

TEST_F(Drawing, StackedCamerasDrawTheirOwnLayersInOrder)
{
    // The red tile lies 5 above the green one and would hide it in a single view. Green shows only
    // because the backdrop, with order -1, is drawn first and the main camera then clears the
    // depth but keeps the colours.
    addTile(colors::red, {0, 5, 0}, 20).object().layer = 1;
    addTile(colors::green, {}, 4);
    camera.layers = gfx::layerBit(0);
    camera.clear = gfx::Camera::Clear::Depth;
    gfx::Camera& backdrop = addCamera();
    backdrop.layers = gfx::layerBit(1);
    backdrop.order = -1;

    EXPECT_EQ(seenAt({}), green);
    EXPECT_EQ(seenAt({8, 0, 8}), red);
}

TEST_F(Drawing, ARenderTextureShowsWhatItsCameraSeesInTheSameFrame)
{
    addTile(colors::blue, {0, 0, 5}, 10).object().layer = 1;
    gfx::Camera& filming = addCamera();
    filming.layers = gfx::layerBit(1);
    filming.background = colors::green;
    filming.target = gfx::Texture::renderTarget({32, 32});
    // The main camera does not see the blue tile itself, so any blue in the picture has come
    // through the texture on the white tile.
    camera.layers = gfx::layerBit(0);
    addTile(colors::white, {}, 20).setMaterial(gfx::makeMaterial({.texture = filming.target, .isLit = false}));

    EXPECT_EQ(seenAt({0, 0, 5}), blue);
    // The blue tile ends at z = 0. Below it the texture shows the filming camera's background.
    EXPECT_EQ(seenAt({0, 0, -5}), green);
}

// The sea's shader reads the depth: it clears at the very edge of what stands in it, foams a little farther out, and
// shows its own colour beyond. So each of its tiles above a floor shows how far the kept depth says the floor is.
TEST_F(Drawing, ACameraThatKeepsItsDepthLendsItToTheSurfacesThatReadIt)
{
    addTile(colors::red, {}, 20);
    const gfx::MaterialRef sea = gfx::makeMaterial({.isLit = false, .shader = "water", .readsDepth = true});
    // The heights above the floor, 0.05, 1 and 6, pick the three looks of the shader. At 5 wide
    // and 6 apart the tiles do not overlap.
    const Vec3 edge{-6, 0.05f, 0}, foam{0, 1, 0}, open{6, 6, 0};
    for (const Vec3& centre : {edge, foam, open})
        stage::create("Sea").add<gfx::MeshRenderer>(MeshKit().color(colors::blue).tile(centre, Vec2{5}).build(), sea);
    gfx::enableShaderKeyword("WATER_EDGEBLEND_ON");
    EXPECT_EQ(seenAt(edge), blue) << "the camera keeps no depth";

    camera.depthTextureMode |= gfx::Camera::DepthTextureMode::Depth;
    // Depth is linear in an orthographic view but not in a perspective one, and multisampling
    // keeps several depths per pixel, so every combination has to give the same distances.
    for (const bool isOrthographic : {true, false}) {
        for (const int samples : {0, 4}) {
            SCOPED_TRACE(fmt::format("orthographic {}, samples {}", isOrthographic, samples));
            camera.isOrthographic = isOrthographic;
            gfx::setAntiAliasing(samples);
            const Pixel atEdge = seenAt(edge), inFoam = seenAt(foam);
            // At the edge the red floor shows through, while foam raises green above what blue or
            // red alone would give.
            EXPECT_GT(atEdge.r, 200);
            EXPECT_LT(atEdge.b, 80);
            EXPECT_GT(inFoam.g, 120);
            EXPECT_GT(inFoam.b, 200);
            EXPECT_EQ(seenAt(open), blue);
        }
    }

    // The camera still asks for its depth here, and the sea has to fall back to its plain colour
    // as it did before the request.
    gfx::withholdDepthTextures(true);
    EXPECT_EQ(seenAt(edge), blue) << "the device keeps no depth";
}

TEST_F(Drawing, OnlyThePiecesOfAMeshThatAreInSightAreDrawn)
{
    MeshKit kit;
    for (int i = -1000; i <= 1000; ++i)
        kit.color(colors::red).tile({i, 0, 0}, Vec2{1});
    // Puts a strip of 2001 tiles into one mesh, in place of the tile's own. It has at least 4002
    // triangles, of which the view needs those of about 21 tiles, so the limit of 300 leaves room
    // for coarse pieces.
    addTile(colors::white, {}, 1).mesh = kit.build();

    const gfx::Picture picture = gfx::capture();
    EXPECT_LT(gfx::lastFrameCounts().triangles, 300);
    // A piece that was left out wrongly would be a gap in this row, which runs along the middle of
    // the strip.
    for (int x = 0; x < picture.size.x; ++x)
        ASSERT_EQ(picture.at(x, 100), red) << x;
}

TEST_F(Drawing, BonesArePosedOnceAndOnlyForAMeshInSight)
{
    auto& body = addTile<gfx::SkinnedMeshRenderer>(colors::red, {}, 1);
    int posings = 0;
    body.beforeDrawing = [&] {
        ++posings;
        // Moves the tile from x = 0 to x = 2, where it is looked for, so the bones must be set
        // before the mesh is drawn.
        body.bones = {translate(Mat4{1}, Vec3{2, 0, 0})};
    };
    // With shadows the mesh may be needed for the shadow map as well as for the picture, and still
    // may be posed only once.
    stage::create("Sun").add<gfx::Light>().shadows = gfx::Light::Shadows::Hard;

    EXPECT_EQ(seenAt({2, 0, 0}), red);
    EXPECT_EQ(posings, 1);

    body.object().setPosition({500, 0, 0});
    gfx::capture();
    EXPECT_EQ(posings, 1);
}

TEST_F(Drawing, AShadowFallsAwayFromTheLight)
{
    addTile(colors::green, {}, 20);
    addTile(colors::red, {0, 5, 0}, 3);
    auto& light = stage::create("Sun").add<gfx::Light>();
    // The light goes one unit across for each unit down, so the red tile at height 5 throws its
    // shadow 5 towards +x, over 3.5 to 6.5 on the floor.
    light.object().lookAt({1, -1, 0});
    EXPECT_EQ(seenAt({5, 0, 0}), green);

    light.shadows = gfx::Light::Shadows::Hard;
    EXPECT_LT(seenAt({5, 0, 0}).g, 220);
    // The side towards the light keeps its full colour.
    EXPECT_EQ(seenAt({-5, 0, 0}), green);
}

TEST_F(Drawing, TrailsAndParticlesOfUndrawnFramesShowAndThenFade)
{
    auto& trail = stage::create("Ball").add<gfx::TrailRenderer>();
    trail.startColor = trail.endColor = colors::red;
    auto& fire = stage::create("Fire").add<gfx::ParticleSystem>();
    fire.object().setPosition({0, 0, 5});
    fire.startColor = fire.endColor = colors::blue;
    fire.startSize = fire.endSize = 2;
    fire.play();
    for (int x = -5; x <= 5; ++x) {
        trail.object().setPosition({x, 0, 0});
        // Runs the frame without capturing it. The points and particles of these eleven frames
        // have to be there when the first picture is taken.
        frame::run();
    }
    EXPECT_EQ(seenAt({}), red);
    EXPECT_EQ(seenAt({0, 0, 5}), blue);

    fire.stop();
    // The ball now stands still and the fire is out, so a second is enough for both to vanish.
    frame::runFor(1);
    EXPECT_EQ(seenAt({}), black);
    EXPECT_EQ(seenAt({0, 0, 5}), black);
}

TEST_F(Drawing, EveryEffectChangesThePictureWithAndWithoutMultisampling)
{
    // The tiles climb from -9 to 9 along the diagonal, which gives the effects that depend on
    // distance something near and something far.
    for (int z = -9; z <= 9; z += 2)
        addTile(colors::grey, {z, z, z}, 1.5f);
    // The odd steps above leave the centre bare, and the brightness check reads just that pixel.
    addTile(colors::grey, {}, 1);
    stage::create("Sun").add<gfx::Light>();
    Object& lens = camera.object();
    const std::array<Component*, 6> effects{&lens.add<gfx::Blur>(),         &lens.add<gfx::Vignette>(),
                                            &lens.add<gfx::SunShafts>(),    &lens.add<gfx::TiltShift>(),
                                            &lens.add<gfx::DepthOfField>(), &lens.add<gfx::DistanceBlur>()};
    for (Component* effect : effects)
        effect->setEnabled(false);

    for (const int samples : {0, 4}) {
        gfx::setAntiAliasing(samples);
        // Taken again for each sample count, since multisampling alone changes the edges.
        const gfx::Picture plain = gfx::capture();
        for (Component* effect : effects) {
            SCOPED_TRACE(typeid(*effect).name());
            effect->setEnabled(true);
            const gfx::Picture changed = gfx::capture();
            effect->setEnabled(false);
            EXPECT_TRUE(changed.pixels != plain.pixels);
            // A black picture would count as changed too, so the centre has to keep some light.
            EXPECT_GT(changed.at(100, 100).g, 64);
        }
    }
}

}
