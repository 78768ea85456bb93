#include "scene/interface/title_screen.h"

#include "engine/core/clocks.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "scene/interface/kit.h"
#include "scene/layers.h"
#include "scene/models/title_island.h"
#include "shell/startup/loading_screen.h"

namespace scene {
namespace {

using namespace kit;

constexpr int aboveEveryCanvas = 100;
constexpr Color skyTop = Color::bytes(150, 206, 196);
constexpr Color skyBottom = Color::bytes(30, 140, 140);
constexpr float ballRadius = 2.1f;

/// Sways the island, bounces the ball, drifts the clouds and fills the bar while the game loads.
class TitleMotion : public Component {
public:
    Ref<Object> island, ball;
    Ref<ui::Box> progress;
    std::vector<Ref<ui::Box>> clouds;

    void update() override
    {
        constexpr float loadingSeconds = 5, bounceSeconds = 1.25f;
        seconds_ += clocks::frameTime();
        const float flight = maths::repeat(seconds_ / bounceSeconds + 0.5f, 1);
        island->setLocalEuler({0, 5 * seconds_ - 68, 0});
        ball->setLocalPosition({0, ballRadius + 26 * flight * (1 - flight), 0});
        ball->setLocalEuler({70 * seconds_, 40 * seconds_, 0});
        progress->anchorMax.x = maths::lerp(0.04f, 1.0f, seconds_ / loadingSeconds);
        for (std::size_t i = 0; i < clouds.size(); ++i)
            clouds[i]->position.x = seconds_ * (i % 2 == 0 ? 5 : -7);
    }

private:
    float seconds_ = 0;
};

// The camera belongs to the canvas, so that the picture outlives the loading scene with it.
gfx::TextureRef authorDiorama(Object& canvas, TitleMotion& motion)
{
    Object& studio = canvas.addChild("Title_Studio");
    studio.layer = layers::titlePicture;
    motion.island = studio.addChild("Title_Island");
    motion.island->add<gfx::MeshRenderer>(titleIslandMesh());
    motion.ball = studio.addChild("Title_Ball");
    motion.ball->setLocalScale(Vec3(ballRadius));
    motion.ball->add<gfx::MeshRenderer>(titleBallMesh()).receivesShadows = false;

    Object& lamp = studio.addChild("Title_Light");
    lamp.setEuler({58, 35, 0});
    gfx::Light& light = lamp.add<gfx::Light>();
    light.layers = gfx::layerBit(studio.layer);
    light.intensity = 0.9f;
    light.color = {1, 0.96f, 0.86f};
    light.shadows = gfx::Light::Shadows::Hard;

    Object& eye = studio.addChild("Title_Camera");
    eye.setPosition({0, 27, -52});
    eye.lookAt({0, 0.2f, 0});
    gfx::Camera& camera = eye.add<gfx::Camera>();
    camera.fieldOfView = 27.5f;
    camera.nearPlane = 30;
    camera.farPlane = 90;
    camera.layers = light.layers;
    camera.background = maths::lerp(skyTop, skyBottom, 0.5f).withAlpha(0);
    camera.target = gfx::Texture::renderTarget({1400, 1400});
    return camera.target;
}

ui::Box& cloud(Parent sky, const Placing& placing, float size)
{
    Object& whole = holder(&sky.object, "Cloud", placing);
    whole.setLocalScale(Vec3(size));
    const Color white = maths::lerp(skyTop, colors::white, 0.75f);
    patch(whole, "Base", Place().centre(190, 48), white, fullyRound);
    patch(whole, "Puff", Place().centre(88, 88).moved(14, 24), white, fullyRound);
    patch(whole, "Puff", Place().centre(60, 60).moved(-40, 16), white, fullyRound);
    return *whole.get<ui::Box>();
}

}

Object& authorWordmark(Parent parent, const Placing& placing)
{
    Object& mark = holder(&parent.object, "Wordmark", placing);
    const theme::Type name = theme::banner.sized(196);
    label(mark, "Shade", Place().top(200).moved(0, -8), name.in(theme::deepSlate.withAlpha(0.85f)), "Zorvane");
    label(mark, "Name", Place().top(200), name.in(colors::white), "Zorvane");
    ui::Image& ribbon = patch(mark, "Ribbon", Place().top(56, 196).width(330), theme::yellow, fullyRound);
    ribbon.shadow = 6;
    label(ribbon, "Sport", Place().inset(24, 0), theme::title.sized(42).in(theme::deepSlate), "F O O T B A L L");
    return mark;
}

void authorTitleScreen()
{
    Object& canvas = stage::create(std::string(loadingCoverName));
    canvas.add<ui::Canvas>(aboveEveryCanvas);
    TitleMotion& motion = canvas.add<TitleMotion>();

    ui::Image& sky = patch(canvas, "Sky", {}, skyTop, 0);
    sky.tintBelow = {skyBottom.r / skyTop.r, skyBottom.g / skyTop.g, skyBottom.b / skyTop.b};
    sky.catchesTouches = true;

    Object& scenery =
        holder(&canvas, "Scenery",
               {Place().down(0.57f, 0.57f).centre(700, 700), Place().across(0.72f, 0.72f).centre(680, 680)});
    patch(scenery, "Halo", Place().inset(-70).moved(0, 20), colors::white.withAlpha(0.08f), fullyRound);
    patch(scenery, "Halo", Place().inset(50).moved(0, 20), colors::white.withAlpha(0.1f), fullyRound);
    motion.clouds = {cloud(scenery, Place().moved(-250, 240), 0.9f), cloud(scenery, Place().moved(280, 290), 0.62f),
                     cloud(scenery, Place().moved(225, -225), 0.8f)};
    holder(&scenery, "Diorama").add<ui::RawImage>(authorDiorama(canvas, motion));
    motion.clouds.push_back(cloud(scenery, Place().moved(-190, -215), 1.05f));

    const Place left = Place().across(0.05f, 0.44f);
    authorWordmark(canvas, {Place().inset(32, 0).down(0.17f, 0.17f).height(260), left.height(260).moved(0, 50)});
    ui::Image& track =
        patch(canvas, "Progress", {Place().bottom(14, 88).width(330), left.centre(330, 14).moved(0, -150)},
              theme::deepSlate.withAlpha(0.35f), fullyRound);
    motion.progress = patch(track, "Fill", Place().across(0, 0.04f), colors::white, fullyRound).box();
}

}
