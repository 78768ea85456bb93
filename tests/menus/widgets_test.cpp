/*
 * Runs the interface widgets one at a time on a bare canvas, without the game around them. A test
 * builds its widget with the scene kit, sets its public fields or the globals it follows, runs
 * frames, and then reads back positions, colours, texts and sprites. Widgets take up a change
 * while a frame runs, so a frame must pass between setting a value and checking it. Positions are
 * in canvas units with the origin at the bottom left of a 720 by 1280 screen, while places made
 * with top count downwards.
 */
#include "engine/render/camera.h"
#include "engine/system/runtime.h"
#include "engine/system/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "menus/widgets/effects.h"
#include "menus/widgets/fade.h"
#include "menus/widgets/layout.h"
#include "menus/widgets/message_bottom.h"
#include "menus/widgets/painters.h"
#include "menus/widgets/stand_aside.h"
#include "scene/interface/kit_lists.h"
#include "screens/notices.h"
#include "shell/globals/global_colors.h"
#include "shell/globals/global_vars.h"
#include "shell/save/save_settings.h"
#include "shell/texts/strings.h"
#include "support/canvas_fixture.h"
#include "support/pointer.h"

#include <gmock/gmock.h>

namespace scene {
namespace {

using namespace kit;

class Widgets : public CanvasFixture {};

TEST_F(Widgets, APanelCrossesTheScreenHoldingTheMatchAndSignalsItsExit)
{
    ui::Image& banner = panel(canvas, "Banner", Place().top(100, 200));
    GUIMove_Script& move = slides(banner, g_ScreenSide::LEFT, g_ScreenSide::RIGHT);
    move.pauseMatchWhenMoving = move.callbackOnExit = true;
    banner.object().setActive(false);

    // Both requests are made while the banner is inactive and its script has not yet started, so
    // they must be kept until it does. At 0.4 seconds the delay of 0.5 is still running, hence the
    // position off the left edge.
    move.Move(true, 0.5f);
    move.WaitThenExit(1);
    frame::runFor(0.4f);
    EXPECT_EQ(banner.box().position, Vec2(-1000, 0)) << "asked in before it had started, it still waits and slides";
    frame::runFor(1);
    // The banner is 100 high and starts 200 below the top, so its lower edge lies at 1280 - 200 -
    // 100 = 980.
    EXPECT_EQ(banner.box().area().bounds(), (Rect{0, 980, 720, 100}));
    // The banner has come to rest by now, but the match stays held until it has gone.
    EXPECT_TRUE(Game_GlobalVar::gamePaused_GUIMove);

    frame::runFor(1);
    EXPECT_GT(banner.box().position.x, 720);
    // Being out of sight is not yet the end: the signal comes a little after the banner has passed
    // the right edge, and by then the match must be released and the banner hidden.
    EXPECT_FALSE(move.OnExit());
    frame::runFor(0.3f);
    EXPECT_TRUE(move.OnExit());
    EXPECT_FALSE(Game_GlobalVar::gamePaused_GUIMove || banner.isShown());
}

TEST_F(Widgets, AButtonLooksAndAnswersAsItsStateSays)
{
    using enum g_ButtonState;
    int clicks = 0;
    GUIButton_Script& play = button(canvas, "Play", Place().bottom(100), {.icon = "check"}, [&] { ++clicks; });
    play.color_init = theme::lilac;
    // The rows share one button and depend on their order. DEFAULT right after HIDDEN does not
    // bring the button back, while UNHIDE does. A button marked debugOnly stays away even on
    // UNHIDE until debugging is on, and then DEFAULT is enough to show it.
    const struct {
        g_ButtonState state;
        bool debugOnly, isDebugging, isShown, answers;
        Color color = theme::lilac;
    } steps[] = {
        {DEFAULT, false, false, true, true},   {HIGHLIGHTED, false, false, true, true, Game_GlobalVar::ColorHighlight},
        {DISABLED, false, false, true, false}, {HIDDEN, false, false, false, false},
        {DEFAULT, false, false, false, false}, {UNHIDE, false, false, true, true},
        {UNHIDE, true, false, false, false},   {DEFAULT, true, true, true, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        play.state = step.state;
        play.debugOnly = step.debugOnly;
        Game_GlobalVar::debug = step.isDebugging;
        frame::run();
        // Cleared after the frame and just before the tap, so the count belongs to this row alone.
        clicks = 0;
        tapPointer({50, 50});
        EXPECT_EQ(clicks == 1, step.answers);
        EXPECT_EQ(play.image->isShown(), step.isShown);
        EXPECT_EQ(play.icon_sprite->isShown(), step.isShown);
        EXPECT_EQ(play.image->color, step.color);
    }

    // Cell 4, counted from 0 at the top left, in a grid of 3 columns and 2 rows is the middle of
    // the lower row. Its width is (1 - 0.05 - 0.05 - 2 * 0.05) / 3 = 0.2667, so it starts at 0.05
    // + 0.2667 + 0.05 = 0.3667. Its height is (1 - 0.2 - 0.25 - 0.01) / 2 = 0.27, which takes it
    // from 0.2 to 0.47.
    play.Layout(4, 3, 2, 0.05f, 0.05f, 0.2f, 0.25f, 0.05f, 0.01f);
    EXPECT_LT(distance(play.image->box().anchorMin, Vec2(0.3667f, 0.2f)), 1e-3f);
    EXPECT_LT(distance(play.image->box().anchorMax, Vec2(0.6333f, 0.47f)), 1e-3f);
}

TEST_F(Widgets, KeyedTextsFollowTheLanguageAndOthersStay)
{
    std::string row = "S_Test\tplay\tjugar";
    // The key is followed by one column per language. The two words and 19 dashes fill 21 columns.
    for (int language = 2; language < 21; ++language)
        row += "\t-";
    Strings::load(row);
    ui::Text& heading = keyedLabel(canvas, "Heading", {}, theme::body, "S_Test");
    GUIButton_Script& keyed = button(canvas, "Keyed", {}, {"S_Test"});
    GUIButton_Script& written = button(canvas, "Written", {}, {});
    // This button was given no key, so its text must survive both the first frame and the change
    // of language.
    written.textMesh->text = "4-4-2";
    frame::run();
    EXPECT_EQ(heading.text, "play");

    Soccer::saveSettings.setting_Language = g_Localization::SPANISH;
    frame::run();
    EXPECT_THAT((std::array{heading.text, keyed.textMesh->text, written.textMesh->text}),
                testing::ElementsAre("jugar", "jugar", "4-4-2"));
}

TEST_F(Widgets, NoticesHurryWhileOthersWaitAndRestInAPause)
{
    GUI_Manager::gui_Message_Bottom = panel(canvas, "Strip", {});
    GUI_Manager::gui_Message_Bottom_Text = label(*GUI_Manager::gui_Message_Bottom, "Text", {});
    for (const char* text : {"a", "b", "c"})
        GUIMessage_Bottom_Script::addMessage(text, 0.99f);

    std::map<std::string, int> framesShown;
    for (int i = 0; i < 120; ++i) {
        // Frames 5 to 49 are paused. They must neither show the strip nor use up its time: the
        // first notice gets 5 frames before the pause and 10 after it.
        Game_GlobalVar::gamePaused = i >= 5 && i < 50;
        frame::run();
        GUIMessage_Bottom_Script::Update();
        if (GUI_Manager::gui_Message_Bottom->isShown())
            ++framesShown[GUI_Manager::gui_Message_Bottom_Text->text];
    }
    // A notice of 0.99 seconds lasts 30 frames when it is the last one. The first two have others
    // waiting behind them and pass at double speed, in 15 frames. Together they fill 60 of the 75
    // frames that are not paused.
    EXPECT_EQ(framesShown, (std::map<std::string, int>{{"a", 15}, {"b", 15}, {"c", 30}}));
}

// Where every place of a notice that came unasked covers a control, it covers a way on or back last, then the fewest
// other buttons, and rows that scroll before any of them, since the player can bring those out from under it.
TEST_F(Widgets, ANoticeCoversAWayBackLastThenButtonsThenRowsThatScroll)
{
    // Bands across the screen, from its top: the way back under its own place, a plain button under the first spare
    // place, and under the second, a list that scrolls or, in its stead, a wide button.
    GUIButton_Script& back = button(canvas, "Button_Back", Place().top(100).left(100), {});
    button(canvas, "Plain", Place().top(100, 300).left(300), {});
    GUIButton_Script& wide = button(canvas, "Wide", Place().top(100, 700), {});
    Object& list = canvas.addChild("List");
    list.add<ui::Box>(Place());
    ui::ScrollView& view = list.add<ui::ScrollView>();
    view.viewport = panel(list, "Viewport", Place().top(400, 600)).box();
    view.viewport->object().add<ui::Mask>();
    Object& content = view.viewport->object().addChild("Content");
    // The content is 1000 high in a viewport of 400, which is what gives the list something to
    // scroll.
    view.content = content.add<ui::Box>(Place().top(1000));
    for (int i = 0; i < 10; ++i)
        button(content, fmt::format("Row_{}", i), Place().down(i * 0.1f, (i + 1) * 0.1f), {});

    ui::Image& notice = panel(canvas, "Notice", Place().top(100));
    notice.catchesTouches = false;
    GUIStandAside& aside = notice.object().add<GUIStandAside>();
    // The notice's own place covers the way back, the first spare place covers the plain button,
    // and the second covers the rows or the wide button. No place is free, so the choice rests on
    // what is covered.
    aside.spare = {{Place().top(100, 300)}, {Place().top(100, 700)}};
    aside.ways = {back.object()};

    const struct {
        const char* what;
        bool isList;
        float top; ///< Of the place taken, from the screen's top.
    } cases[] = {
        {"rows that scroll before a plain button", true, 700},
        {"a plain button before the way back, and before a wider button", false, 300},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.what);
        list.setActive(entry.isList);
        wide.object().setActive(!entry.isList);
        frame::run();
        frame::run();
        // Checks the premise: if the content fitted its viewport, the rows could not be scrolled
        // out from under the notice and would weigh as much as plain buttons.
        ASSERT_GT(view.range(), 0);
        EXPECT_EQ(notice.box().area().bounds().yMax(), 1280 - entry.top);
    }
}

TEST_F(Widgets, AFadeBlocksTouchesUntilItHasCleared)
{
    ui::Image& layer = patch(canvas, "Fade", {}, theme::slate);
    GUIFade_Script& fade = layer.object().add<GUIFade_Script>();
    fade.FadeIn(0.2f);
    // The second fade is asked for while the first is still ahead. At 0.9 seconds the first has
    // long cleared the layer, but the second is still waiting out its delay of 1, so the layer
    // must go on blocking touches while it is invisible.
    fade.FadeOut(0.5f, 1);
    frame::runFor(0.9f);
    EXPECT_TRUE(layer.isEnabled() && layer.catchesTouches) << "the earlier fade's end must not switch the layer off";
    EXPECT_EQ(layer.color.a, 0);
    frame::runFor(1);
    EXPECT_EQ(layer.color, theme::slate);

    // One call covers the layer and clears it again. At 0.6 seconds it is already on its way back,
    // and by 1.2 it has switched itself off.
    fade.FadeOutIn(1);
    frame::runFor(0.6f);
    EXPECT_NEAR(layer.color.a, 0.7f, 0.08f);
    frame::runFor(0.6f);
    EXPECT_FALSE(layer.isEnabled());
}

TEST_F(Widgets, GaugesShowTheirNumbers)
{
    using namespace Game_GlobalVar;
    GUIBar_Star_Script& rating = stars(canvas, "Stars", Place().left(200).top(40));
    // The bar starts again with each metal, and each metal spans a third. A value of 0.5 is
    // halfway through silver and fills 100 of 200. A value of 0.34 has barely entered silver and
    // gets the smallest width, 20, just as 0 does. A value of 1.5 stops at a full gold bar.
    const std::tuple<float, Color, float> cases[] = {
        {0, ColorBronze, 20}, {0.34f, ColorSilver, 20}, {0.5f, ColorSilver, 100}, {1.5f, ColorGold, 200}};
    for (const auto& [percent, metal, width] : cases) {
        rating.percent = percent;
        frame::run();
        EXPECT_EQ(rating.starsComponents[4]->color, metal);
        EXPECT_NEAR(rating.bar->box().area().bounds().xMax(), width, 0.01f);
        // The row of stars keeps its full width while the bar behind the rating shrinks and grows.
        EXPECT_NEAR(rating.stars->box().area().bounds().xMax(), 200, 0.01f);
    }

    GUIBar_Script& passing = valueBar(canvas, "Passing", {}, "", 30);
    passing.compare = true;
    for (const bool hasImproved : {false, true}) {
        passing.current = hasImproved ? 15 : 12;
        passing.compare_with_value = hasImproved ? 12 : 15;
        frame::run();
        EXPECT_EQ(passing.text_Value->text, hasImproved ? "15" : "12");
        EXPECT_EQ(passing.difference->color, hasImproved ? ColorYes : ColorNo);
        // On a scale of 30, the values 12 and 15 lie at 0.4 and 0.5. The piece between them runs
        // from the smaller to the larger in both passes, and its colour alone tells gain from
        // loss.
        EXPECT_FLOAT_EQ(passing.difference->box().anchorMin.x, 0.4f);
        EXPECT_FLOAT_EQ(passing.difference->box().anchorMax.x, 0.5f);
    }
}

TEST_F(Widgets, AScrollListReusesItsLinesAndScrollsToTheLast)
{
    GUIMessageScrollList_Script& lines = scrollList(canvas, "List", Place().bottom(200));
    for (int i = 0; i < 20; ++i)
        lines.AddString("line");
    // A value of 0 is the bottom of the list and 1 is its top.
    lines.object().get<ui::ScrollView>()->setValue(0);
    frame::run();
    EXPECT_NEAR(lines.textList[19]->box().area().bounds().yMin(), 12, 1);

    lines.ClearStrings();
    lines.AddString("first");
    frame::run();
    // Clearing keeps the twenty text objects, and the next string goes into the first of them.
    // Code that walks textList must therefore not take its size for the number of lines on show.
    EXPECT_EQ(lines.textList.size(), 20u);
    EXPECT_EQ(lines.textList[0]->text, "first");
    EXPECT_EQ(lines.textList[0]->box().area().bounds().yMax(), 184);
}

TEST_F(Widgets, AListIsBackAtItsTopEachTimeItIsShownAgainAndCreditsRollOnTheirOwn)
{
    GUIMessageScrollList_Script& lines = scrollList(canvas, "List", Place().bottom(200));
    ui::ScrollBar& bar = *stage::findIn<ui::ScrollBar>(lines.object(), "Scrollbar");
    for (int i = 0; i < 20; ++i)
        lines.AddString("line");
    bar.setValue(0.5f);
    frame::run();
    EXPECT_FLOAT_EQ(bar.value(), 0.5f) << "the first showing keeps where it was left";

    // The frame in between lets the list be seen as hidden, so that showing it counts as a new
    // showing and sends it to the top.
    lines.object().setActive(false);
    frame::run();
    lines.object().setActive(true);
    frame::run();
    EXPECT_FLOAT_EQ(bar.value(), 1);

    // From the top, half the way takes 30 seconds whatever the length of the list. After 61
    // seconds the bar must rest at exactly 0 and not run past it.
    bar.object().get<GUIScrollbar>()->autoScroll = true;
    frame::runFor(30);
    EXPECT_NEAR(bar.value(), 0.5f, 0.01f);
    frame::runFor(31);
    EXPECT_EQ(bar.value(), 0);
}

TEST_F(Widgets, PaintersFollowTheSchemeSaveUnderAHighlight)
{
    ui::Image& ground = patch(canvas, "Ground", {}, theme::slate);
    GUIColorScheme& painter = ground.object().add<GUIColorScheme>();
    // A scheme colour that is at all visible keeps its own alpha. The two flags matter when the
    // alpha is 0: solid paints it fully, and faint paints it at 0.25 and wins when both are set.
    const struct {
        float alpha;
        bool isFaint, isSolid;
        float painted;
    } cases[] = {
        {0.5f, false, false, 0.5f}, {0, false, false, 0},   {0, false, true, 1},
        {0.5f, false, true, 0.5f},  {0, true, true, 0.25f},
    };
    for (const auto& [alpha, isFaint, isSolid, painted] : cases) {
        SCOPED_TRACE(&alpha - &cases[0].alpha);
        Game_GlobalVar::ColorPrimary = theme::lilac.withAlpha(alpha);
        painter.showBkgWhenTransparent = isFaint;
        painter.forceSolidBkg = isSolid;
        frame::run();
        EXPECT_EQ(ground.color, theme::lilac.withAlpha(painted));
    }

    // The override freezes what was painted last, the lilac at 0.25 from the final row, although
    // the primary colour has changed since.
    painter.GUIButtonOverride = true;
    Game_GlobalVar::ColorPrimary = theme::olive;
    frame::run();
    EXPECT_EQ(ground.color, theme::lilac.withAlpha(0.25f));
    painter.GUIButtonOverride = false;
    painter.setScheme(9);
    frame::run();
    EXPECT_EQ(ground.color, theme::slate);
    painter.revertColor();
    frame::run();
    EXPECT_EQ(ground.color, theme::olive);
}

TEST_F(Widgets, AnEmojiTakesItsSpritesInTurnAndSkipsAMissingOne)
{
    const auto spriteOf = [&](std::string_view name) { return icon(canvas, std::string(name), {}, name).sprite; };
    ui::Image& face = icon(canvas, "Face", {}, "star");
    GUISwap_Script& cycle = face.object().add<GUISwap_Script>();
    // The second sprite is left unset on purpose, and the cycle has to pass over it without
    // showing a blank.
    cycle.sprite_01 = spriteOf("check");
    cycle.sprite_03 = spriteOf("close");

    std::vector<gfx::SpriteRef> shown;
    for (int step = 0; step < 30; ++step) {
        frame::run();
        // Records changes and not frames, so the result does not depend on how long a sprite stays
        // up. The star never appears in it because the first frame already replaces it.
        if (shown.empty() || shown.back() != face.sprite)
            shown.push_back(face.sprite);
    }
    EXPECT_THAT(shown, testing::ElementsAre(cycle.sprite_01, cycle.sprite_03, cycle.sprite_01, cycle.sprite_03));
}

TEST_F(Widgets, APopUpByTheTouchlineFloatsWithinTheScreen)
{
    Object& eye = stage::create("Eye");
    eye.setPosition({0, 20, 0});
    // Turned by 90 degrees, the camera looks straight down on the pitch, so moving a point along x
    // moves it across the screen.
    eye.setEuler({90, 0, 0});
    gfx::Camera& camera = eye.add<gfx::Camera>();
    camera.isOrthographic = camera.isMain = true;
    camera.orthographicSize = 10;
    ui::Image& popUp = group(canvas, "PopUp", Place().left(280, -140).bottom(88, -44));
    GUIFloat_Script& floating = popUp.object().add<GUIFloat_Script>();

    for (const float x : {-5.5f, 0.0f, 5.5f}) {
        SCOPED_TRACE(x);
        const Vec3 touchline{x, 0, 0};
        // Each floats away from the middle, towards its own touchline.
        floating.Float(touchline, true, x < 0, 0, 1, 0.25f, 100);
        frame::runFor(0.5f);
        const Rect shown = popUp.box().area().bounds();
        EXPECT_GE(shown.xMin(), 0);
        EXPECT_LE(shown.xMax(), 720);
        // At the two outer points the edge of the screen may hold the pop-up back, so the drift
        // away from its point is measured in the middle alone.
        if (x == 0) {
            EXPECT_GT(shown.centre().x - camera.worldToScreen(touchline).x, 40) << "it floats off its point";
        }
    }
}

TEST_F(Widgets, AnImageWithoutABlockySpriteKeepsItsOwn)
{
    ui::Image& image = icon(canvas, "Icon", {}, "star");
    image.object().add<GUISprite_Script>();
    const gfx::SpriteRef own = image.sprite;
    frame::run();
    // The setting is stored as one less than the scheme's own value.
    Soccer::saveSettings.setting_ColorScheme = static_cast<int>(g_ColorScheme::BLOCKY) - 1;
    frame::run();
    EXPECT_EQ(image.sprite, own);
}

}
}
