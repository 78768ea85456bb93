/*
 * Builds small interfaces on the fixture's canvas, feeds them pointer and key input, and checks
 * the outcome in two ways: by the state of the controls and the names collected in clicks, or by
 * the pixels of a captured picture. The expected numbers rest on a portrait screen of 720 by 1280
 * with its origin at the bottom left, where one canvas unit is one pixel. Some tests capture a
 * second picture with the label disabled, so that the difference is the label alone.
 */
#include "driver/eyes.h"
#include "engine/core/objects/stage.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/system/runtime.h"
#include "engine/system/screen.h"
#include "engine/text/font.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label_3d.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/inspect.h"
#include "scene/models/mesh_kit.h"
#include "support/canvas_fixture.h"
#include "support/pointer.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using ui::Place;

class Interface : public CanvasFixture {
protected:
    static Object& child(Object& parent, std::string name, const Place& place)
    {
        Object& object = parent.addChild(std::move(name));
        object.add<ui::Box>(place);
        return object;
    }

    static ui::Image& solid(Object& parent, std::string name, const Place& place)
    {
        ui::Image& image = child(parent, std::move(name), place).add<ui::Image>();
        image.catchesTouches = true;
        return image;
    }

    ui::Button& button(Object& parent, std::string name, const Place& place)
    {
        ui::Button& control = solid(parent, std::move(name), place).object().add<ui::Button>();
        // The name is read from the object that was tapped, not fixed here, so a copied button
        // that keeps this handler reports its own name.
        control.onClick.add([this](Object& tapped) { clicks.push_back(tapped.name); });
        return control;
    }

    /// Twenty rows of 100 behind a window of 400 at the bottom of the screen, with a bar at its right.
    ui::ScrollView& list()
    {
        ui::ScrollView& view = canvas.add<ui::ScrollView>();
        view.viewport = solid(canvas, "Viewport", Place().bottom(400).left(600)).box();
        view.viewport->object().add<ui::Mask>();
        // The content is only 1000 high while the rows take 20 * 100 = 2000, so rows 10 to 19 hang
        // out beneath it. The view has to scroll by the rows' extent, 2000 - 400 = 1600, to reach
        // the last.
        view.content = child(view.viewport->object(), "Content", Place().top(1000)).get<ui::Box>();
        for (int i = 0; i < 20; ++i)
            button(view.content->object(), fmt::format("Row{}", i), Place().down(i * 0.1f, (i + 1) * 0.1f));
        view.bar = solid(canvas, "Bar", Place().bottom(400).right(40)).object().add<ui::ScrollBar>();
        view.bar->handle = child(view.bar->object(), "Handle", {}).get<ui::Box>();
        frame::run();
        return view;
    }

    std::vector<std::string> clicks;
};

TEST_F(Interface, RectanglesFollowTheirAnchorsThroughScalingAndTurning)
{
    // The panel takes the right half, 200 high and 20 below the top: its lower left corner is at x
    // 720 / 2 = 360 and y 1280 - 20 - 200 = 1060, where the box sits.
    Object& panel = child(canvas, "Panel", Place().inset(20).top(200).across(0.5f, 1));
    ui::Box& box = *child(panel, "Corner", Place().left(100).bottom(50)).get<ui::Box>();
    EXPECT_EQ(box.area().bounds(), (Rect{360, 1060, 100, 50}));

    box.position = {10, -5};
    box.sizeOffset = {20, 0};
    box.pivot = {0, 0};
    // With the pivot at the lower left, scaling leaves that corner in place, at 360 + 10 and 1060
    // - 5. The size becomes (100 + 20) * 2 by 50 * 2.
    box.object().setLocalScale(Vec3(2));
    EXPECT_EQ(box.area().bounds(), (Rect{370, 1055, 240, 100}));

    // Turned on its side, the canvas is 1280 by 720 units at half a pixel each. The panel now
    // starts at 640 and 720 - 220 = 500 units, so the corner is (640 + 10) / 2 = 325 and (500 - 5)
    // / 2 = 247.5.
    screen::resize({640, 360});
    EXPECT_EQ(box.area().bounds(), (Rect{325, 247.5f, 120, 50}));
    // A landscape place replaces the panel's own on a wide screen. The empty one fills the canvas,
    // so the corner is the box's offset alone, (10, -5) / 2.
    panel.get<ui::Box>()->landscape = Place();
    EXPECT_EQ(box.screenPoint(), Vec2(5, -2.5f));
    box.moveToScreenPoint({100, 200});
    EXPECT_EQ(box.screenPoint(), Vec2(100, 200));
}

TEST_F(Interface, ATouchGoesToTheTopmostGraphicThatCatchesIt)
{
    ui::Button& play = button(canvas, "Play", Place().left(200).bottom(100));
    solid(play.object(), "Icon", Place().left(50));
    child(canvas, "Decoration", {}).add<ui::Image>();
    ui::Image& veil = solid(canvas, "Veil", {});
    veil.color = colors::clear;

    tapPointer({20, 20});
    EXPECT_EQ(ui::touchTarget({20, 20})->name, "Veil");
    EXPECT_FALSE(ui::shownObjects().front().isTappable);
    EXPECT_THAT(clicks, ElementsAre());

    veil.setEnabled(false);
    EXPECT_TRUE(ui::shownObjects().front().isTappable);
    EXPECT_FALSE(ui::touchTarget({200, 20}));
    tapPointer({20, 20});
    // A click needs both press and release on the button: the first drag ends off it, the second
    // begins off it.
    dragPointer({100, 20}, {300, 20});
    dragPointer({300, 20}, {100, 20});
    play.isInteractive = false;
    tapPointer({100, 20});
    EXPECT_THAT(clicks, ElementsAre("Play"));

    Object& copy = stage::copy(play.object(), &canvas);
    copy.name = "Copy";
    copy.get<ui::Button>()->isInteractive = true;
    tapPointer({100, 20});
    EXPECT_THAT(clicks, ElementsAre("Play", "Copy"));
}

TEST_F(Interface, ADragScrollsWithoutClickingAndReachesRowsBeyondTheContent)
{
    ui::ScrollView& view = list();
    dragPointer({100, 50}, {100, 300});
    EXPECT_NEAR(view.content->position.y, 250, 0.5f);
    EXPECT_THAT(clicks, ElementsAre());
    EXPECT_FALSE(ui::touchTarget({100, 450})) << "the mask hides the rows above it";

    // Pulling the bar far below its end holds it at 0, the bottom of the list, where Row19 lies at
    // y 0 to 100. Value 1 is the top, with Row0 at 300 to 400.
    dragPointer({700, 300}, {700, -100});
    EXPECT_EQ(view.bar->value(), 0);
    tapPointer({100, 50});
    view.bar->setValueSilently(1);
    frame::run();
    tapPointer({100, 350});
    EXPECT_THAT(clicks, ElementsAre("Row19", "Row0"));

    // The three rows left, 300 high, fit in the window of 400, so nothing remains to scroll. The
    // content's own height of 1000 does not count; it would give 600.
    for (int i = 3; i < 20; ++i)
        view.content->object().children()[i]->setActive(false);
    EXPECT_EQ(view.range(), 0);
}

TEST_F(Interface, ASliderInAListTakesSidewaysDragsOnly)
{
    ui::ScrollView& view = list();
    ui::Slider& slider = solid(view.content->object(), "Slider", Place().top(400)).object().add<ui::Slider>();
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    std::vector<float> released;
    slider.onLetGo.add([&] { released.push_back(slider.value()); });

    // Mostly sideways, so the slider takes the drag: 430 of its 600 width is 7.17 of 10, rounded
    // to 7. The 40 upward must not reach the list.
    dragPointer({100, 200}, {430, 240});
    // Ten sideways against 100 upward, so the list scrolls by 100; the slider neither changes nor
    // reports a release.
    dragPointer({100, 100}, {110, 200});
    EXPECT_THAT(released, ElementsAre(7));
    EXPECT_EQ(slider.value(), 7);
    EXPECT_NEAR(view.content->position.y, 100, 0.5f);
}

TEST_F(Interface, AFieldTakesTypingWhileItHasTheFocus)
{
    ui::InputField& field = solid(canvas, "Name", Place().bottom(100)).object().add<ui::InputField>();
    field.characterLimit = 4;
    const auto type = [](std::string_view text) {
        input::feed::text(text);
        frame::run();
    };

    type("lost");
    tapPointer({10, 10});
    // The tab is dropped without using up the limit. Ж, o, s and é fill the four places, counted
    // in characters and not in their six bytes, and the exclamation mark is refused.
    type("Ж\tosé!");
    EXPECT_EQ(field.text, "Жosé");
    input::feed::keyDown(input::Key::Backspace);
    input::feed::keyUp(input::Key::Backspace);
    frame::run();
    tapPointer({10, 500});
    type("lost");
    EXPECT_EQ(field.text, "Жos");
}

// An outline, bold and a slant draw beyond the letters' own shapes. A label that only just holds its plain letters
// shrinks or moves until what the painter draws round them is inside its box too, on the interface and in the world:
// judged by the pixels that the label changes, drawn and hidden.
TEST_F(Interface, ALabelDrawsNothingOutsideItsBox)
{
    const struct {
        std::string text;
        float outline; ///< In the box's units; 0 for none.
    } cases[] = {
        {"WIDEHIMWIDEHIM", 4},
        {"WIDEHIMWIDEHIM", 40},
        {"<b>WIDEHIMWIDEHIM</b>", 0},
        {"<i>WIDEHIMWIDEHIM</i>", 0},
        {"<b><i>WIDEHIMWIDEHIM</i></b>", 2},
    };
    const Place room = Place().centre(400, 240);
    for (const auto& entry : cases) {
        SCOPED_TRACE(fmt::format("{} outlined {}", entry.text, entry.outline));
        ui::Text& label =
            child(canvas, "Label", room)
                .add<ui::Text>(entry.text,
                               TextStyle{.font = fonts::find("Fonts/BebasNeue SDF"), .size = 200, .hasMarkup = true});
        label.outline = {entry.outline > 0, colors::red, entry.outline};
        frame::run();
        const std::vector<ui::ShownObject> shown = ui::shownObjects();
        const auto own =
            std::ranges::find(shown, &label.object(), [](const ui::ShownObject& seen) { return seen.object.get(); });
        ASSERT_NE(own, shown.end());
        // It fills its box's width, so that it is a tight fit that is judged.
        const gfx::Picture drawn = gfx::capture();
        EXPECT_EQ(driver::pixelsInkedOutside(*own, drawn), 0);
        // The box spans 160 to 560 across: ink within 8 of each of its ends.
        label.setEnabled(false);
        const gfx::Picture hidden = gfx::capture();
        EXPECT_GT(driver::pixelsChangedOutside(drawn, hidden, {168, 0, 720, 1280}), 0) << "short of its left end";
        EXPECT_GT(driver::pixelsChangedOutside(drawn, hidden, {0, 0, 552, 1280}), 0) << "short of its right end";
        stage::destroy(label.object());
    }

    // A shirt's name on the tactics board, fitted to its room, in an outline of 2.2.
    Object& eye = stage::create("Camera");
    gfx::Camera& camera = eye.add<gfx::Camera>();
    camera.isOrthographic = true;
    camera.orthographicSize = 16;
    eye.setPosition({0, 0, -10});
    Label3D& name = stage::create("Name").add<Label3D>();
    name.text = "WWWWWWWWWWWWWWWW";
    name.style = {.font = fonts::find("Fonts/BebasNeue SDF"), .size = 24, .fit = TextFit::Shrink};
    name.room = {112, 24 * 1.3f};
    name.outline = {true, colors::red, 2.2f};
    frame::run();
    const Vec3 low =
        camera.worldToScreen({-name.room.x * name.unitsPerPoint / 2, -name.room.y * name.unitsPerPoint / 2, 0});
    const Vec3 high =
        camera.worldToScreen({name.room.x * name.unitsPerPoint / 2, name.room.y * name.unitsPerPoint / 2, 0});
    const Rect box = Rect::fromCorners({std::min(low.x, high.x), std::min(low.y, high.y)},
                                       {std::max(low.x, high.x), std::max(low.y, high.y)});
    ASSERT_NEAR(box.width, 448, 1);
    const gfx::Picture drawn = gfx::capture();
    name.setEnabled(false);
    const gfx::Picture hidden = gfx::capture();
    EXPECT_EQ(driver::pixelsChangedOutside(drawn, hidden, box), 0);
    // An empty rectangle leaves the whole picture outside it, so this counts all the pixels of the
    // name. A name that drew nothing would pass the check above.
    EXPECT_GT(driver::pixelsChangedOutside(drawn, hidden, {}), 500) << "the name is not drawn";
}

TEST_F(Interface, IsDrawnOverTheWorld)
{
    stage::create("Sun").add<gfx::Light>().object().setEuler({50, 40, 0});
    Object& eye = stage::create("Camera");
    eye.add<gfx::Camera>().background = {0, 0, 0.3f};
    eye.setPosition({0, 2.5f, -9});
    stage::create("Ball").add<gfx::MeshRenderer>(scene::MeshKit().color(colors::green).ball({}, Vec3(1.5f), 1).build());
    Label3D& name = stage::create("Name").add<Label3D>();
    name.text = "Ball";
    name.style.size = 10;
    // The name stands at the origin, inside the ball, which would hide it if it were not an
    // overlay.
    name.isOverlay = true;

    // Red corners of 8 pixels, which must not grow with the button.
    gfx::Sprite frame = *gfx::paintSprite({32, 32}, [](Vec2 at) {
        // Both distances from the centre must pass a quarter, which leaves the four corners of 32
        // / 4 = 8 pixels.
        return std::min(std::abs(at.x - 0.5f), std::abs(at.y - 0.5f)) > 0.25f ? colors::red : colors::grey;
    });
    // The border of 12 holds the 8 pixel corners whole, so they keep their size while the middle
    // stretches. Scaled with the button of 400 by 100, each would be 100 by 25.
    frame.border = Vec4(12);
    button(canvas, "Button", Place().left(400, 160).bottom(100, 40)).object().get<ui::Image>()->sprite =
        std::make_shared<gfx::Sprite>(frame);

    const char* const lines[] = {"Goal! Müller", "Отличный гол", "ผู้รักษาประตู", "足球经理"};
    for (int i = 0; i < 4; ++i)
        child(canvas, "Line", Place().line(i, 120)).add<ui::Text>(lines[i], TextStyle{.size = 80});

    frame::run();
    const gfx::Picture shot = gfx::capture();
    shot.savePng(std::filesystem::path(testing::TempDir()) / "zorvane_interface.png");
    const auto count = [&](Rect region, auto isWanted) {
        int found = 0;
        for (int y = region.y; y < region.yMax(); ++y) {
            for (int x = region.x; x < region.xMax(); ++x)
                found += isWanted(shot.at(x, y));
        }
        return found;
    };

    EXPECT_EQ(count({160, 40, 400, 100}, [](gfx::Pixel p) { return p.r > 200; }), 4 * 8 * 8);
    EXPECT_GT(shot.at(330, 460).g, shot.at(440, 210).g + 30) << "the mesh is lit from above";
    EXPECT_GT(count({260, 280, 200, 100}, [](gfx::Pixel p) { return p.r > 240; }), 1000) << "the label is on the mesh";
    for (int i = 0; i < 4; ++i) {
        const Rect line{0, 1160.0f - i * 120, 720, 120};
        const int ink = count(line, [](gfx::Pixel p) { return p.r > 230; });
        EXPECT_GT(ink, 2500) << lines[i];
        // Middling reds are the soft edges of letters, which must stay well below the full ink.
        // The camera's background has no red, so it enters neither count.
        EXPECT_LT(count(line, [](gfx::Pixel p) { return p.r > 25 && p.r <= 230; }), ink * 0.6f)
            << lines[i] << " is blurred";
    }
}

}
