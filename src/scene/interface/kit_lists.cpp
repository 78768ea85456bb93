/*
 * Builds the scrolling lists, rows, controls and gauges of the screens by nesting the simpler
 * parts of kit.h and handing their boxes to engine or widget components. A list comes together in
 * steps: `list` makes ground, viewport, content and scroll bar, `headings` lays a strip on that
 * ground, and `row` with `cell` makes templates whose columns meet the strip's through the shared
 * `Column`. The file-local `scrollView` joins viewport, content and bar for both `list` and
 * `scrollList`.
 */
#include "scene/interface/kit_lists.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphics/sprites.h"
#include "menus/widgets/followers.h"
#include "menus/widgets/layout.h"
#include "presentation/settings/sliders.h"

namespace scene::kit {
namespace {

constexpr float scrollBarWidth = 24;
constexpr int starCount = 5;
/// Faint on a light ground and on a dark one. The empty places are solid shapes rather than rims, so that the gold
/// stars stand apart from them on a row painted in the highlight yellow too.
constexpr Color emptyStar = Color::bytes(140, 158, 162, 120);

ui::ScrollView& scrollView(Object& owner, ui::Image& viewport, ui::Image& content, ui::ScrollBar& bar)
{
    // A `group` lets touches through, so without this a drag that starts between two rows would
    // miss the viewport. The mask cuts off what is scrolled out of it.
    viewport.catchesTouches = true;
    viewport.object().add<ui::Mask>();
    ui::ScrollView& view = owner.add<ui::ScrollView>();
    view.viewport = viewport.box();
    view.content = content.box();
    view.bar = bar;
    return view;
}

ui::Image& star(Parent parent, std::string name, int index, Color color)
{
    // The negative inset makes a star 4 wider and higher than its cell, which draws neighbours
    // together.
    ui::Image& image =
        picture(parent, std::move(name), Place().cell(index, starCount).inset(-2), sprites::icon("star"));
    image.color = color;
    return image;
}

}

// Viewport and bar are children of `screen`, beside the ground and not inside it, so all three
// places are worked out from the same `placing`. The parameter `headingsHeight` hides the constant
// that `headings` uses: pass that constant when headings follow, or strip and rows will overlap.
List list(Parent screen, std::string barName, const Placing& placing, ContentHeight height, float headingsHeight,
          std::string viewportName)
{
    // With a grid of 8 and headings of 40, the rows start 8 + 36 = 44 below the ground's top,
    // where the strip of `headings` ends (4 + 40). Without headings the cut would be -4, hence the
    // floor of 0.
    const auto inner = [=](Place whole) { return whole.inset(theme::grid).cutTop(std::max(headingsHeight - 4, 0.0f)); };
    // The inset has already taken one grid from the right, so only the rest of the bar's 24 is cut
    // here. The bar itself is pushed back out by a grid, to the ground's edge.
    const auto rows = [=](Place whole) { return inner(whole).cutRight(scrollBarWidth - theme::grid); };
    const auto side = [=](Place whole) { return inner(whole).right(scrollBarWidth, -theme::grid); };

    ui::Image& ground = panel(screen, "List", placing, theme::deepSlate);
    ui::Image& viewport = group(screen, std::move(viewportName), within(placing, rows));
    ui::Image& content = group(viewport, "Content", {Place().top(height.portrait), Place().top(height.landscape)});
    ui::ScrollBar& bar = scrollBar(screen, std::move(barName), within(placing, side));
    return {ground, viewport, content, scrollView(screen.object, viewport, content, bar), bar};
}

GUIFitToRows& fitToRows(const List& list)
{
    GUIFitToRows& fit = list.ground.object().add<GUIFitToRows>();
    fit.view = list.view;
    return fit;
}

ui::ScrollBar& scrollBar(Parent parent, std::string name, const Placing& placing)
{
    ui::Image& reach = group(parent, std::move(name), placing);
    // The whole width takes touches, while the track drawn in it is slimmer: 24 - 2 * 8 = 8 for a
    // bar 24 wide.
    reach.catchesTouches = true;
    reach.object().add<ui::Group>();
    ui::Image& track = patch(reach, "Track", Place().inset(8, 2), colors::white.withAlpha(0.14f), fullyRound);
    ui::ScrollBar& bar = reach.object().add<ui::ScrollBar>();
    bar.handle = patch(track, "Handle", {}, theme::sky, fullyRound).box();
    return bar;
}

ui::Image& headings(const List& list, std::string name, std::span<const Column> columns, float from, float to)
{
    // Has the same left and right limits as the rows in `list`, so that equal shares meet the same
    // columns. The strip hangs on the ground, outside the mask, and so stays put while the rows
    // scroll.
    const Place line = Place().cutLeft(theme::grid).cutRight(scrollBarWidth).top(headingsHeight, 4);
    ui::Image& strip = group(list.ground, std::move(name), line.across(from, to));
    for (const Column& column : columns) {
        if (!column.headingKey.empty()) {
            keyedLabel(strip, fmt::format("Heading_{}", column.headingKey), column.place(),
                       theme::heading.sized(24).in(theme::sky).aligned(column.align), column.headingKey);
        }
    }
    return strip;
}

ui::Image& row(std::string name)
{
    ui::Image& ground = holder(nullptr, std::move(name)).add<ui::Image>(theme::offWhite);
    ground.cornerRadius = theme::grid;
    ground.catchesTouches = true;
    slides(ground, g_ScreenSide::RIGHT).isRow = true;
    patch(ground, "Stripe", {}, theme::slate.withAlpha(0.1f), ground.cornerRadius).object().add<GUIRowStripe>();
    return ground;
}

ui::Text& cell(Parent row, std::string name, const Column& column, const theme::Type& type)
{
    // The column's alignment overrides the one in `type`, which keeps cells in line with their
    // heading.
    return label(row, std::move(name), column.place(), type.aligned(column.align));
}

GUIMessageScrollList_Script& scrollList(Parent parent, std::string name, const Placing& placing)
{
    ui::Image& ground = panel(parent, std::move(name), placing, theme::offWhite);
    ground.shadow = 0; // Its own mask would cut it off.
    // The lines are set close, so the whole column is enlarged.
    constexpr float zoom = 1.3f, side = (1 - 1 / zoom) / 2;
    // Enlarged by 1.3 the column would be too wide, so it is first narrowed to 1 / 1.3 = 0.769 of
    // the width: `side` is 0.115 and the shares run from 0.115 to 0.885. The pivot at the top
    // keeps the upper edge in place under the scaling.
    ui::Image& content = group(ground, "Content", Place().inset(24, theme::margin).across(side, 1 - side));
    content.box().pivot.y = 1;
    content.object().setLocalScale(Vec3(zoom));
    ui::ScrollBar& bar = scrollBar(ground, "Scrollbar", Place().inset(0, theme::grid).right(scrollBarWidth));
    scrollView(ground.object(), ground, content, bar);
    bar.object().add<GUIScrollbar>();

    GUIMessageScrollList_Script& lines = ground.object().add<GUIMessageScrollList_Script>();
    // The component has to exist by now, since the template takes its height from `lineHeight`.
    // The template hangs under a holder without a parent, apart from the panel's own content.
    lines.TextToInstantiate = label(holder(nullptr, "Lines"), "Line", Place().top(lines.lineHeight),
                                    theme::body.sized(23).in(theme::nearBlack));
    return lines;
}

ui::Slider& slider(Parent parent, std::string name, const Placing& placing, std::string_view key, int least, int most)
{
    ui::Image& ground = patch(parent, std::move(name), placing, theme::offWhite);
    ground.catchesTouches = true;
    const Place inner = Place().inset(24, 0).height(80);
    keyedLabel(ground, "Label", inner.top(40).across(0, 0.6f), theme::body.left(), key);
    label(ground, std::string(GUI_OnSlider::valueLabelName), inner.top(40).across(0.6f, 1),
          theme::heading.sized(32).right().in(theme::slate));

    ui::Slider& control = ground.object().add<ui::Slider>();
    ui::Image& track = patch(ground, "Track", inner.bottom(10, 14).inset(12, 0), theme::groove, fullyRound);
    control.track = track.box();
    control.fill = patch(track, "Fill", {}, theme::sky, fullyRound).box();
    // Centred on an end of the track, the handle reaches 17 beyond it. The track ends 24 + 12 = 36
    // inside the card, so 19 are left.
    ui::Image& handle = patch(track, "Handle", Place().centre(34, 34), theme::slate, fullyRound);
    handle.shadow = 3;
    patch(handle, "Dot", Place().inset(11), theme::offWhite, fullyRound);
    control.handle = handle.box();
    control.minValue = least;
    control.maxValue = most;
    control.wholeNumbers = true;
    control.setValueSilently(least);
    return control;
}

ui::InputField& inputField(Parent parent, std::string name, const Placing& placing, int characterLimit,
                           std::string_view placeholderKey)
{
    ui::Image& ground = patch(parent, std::move(name), placing, colors::white, theme::grid);
    ground.catchesTouches = true;
    patch(ground, "Rim", {}, theme::sky, theme::grid).stroke = 3;

    const Place line = Place().inset(14, 2);
    const theme::Type type = theme::body.sized(28).left();
    ui::InputField& field = ground.object().add<ui::InputField>();
    field.characterLimit = characterLimit;
    field.placeholder = keyedLabel(ground, "Placeholder", line, type.in(theme::slate.withAlpha(0.7f)), placeholderKey);
    field.label = label(ground, "Text", line, type);
    return field;
}

GUIBar_Star_Script& stars(Parent parent, std::string name, const Placing& placing)
{
    ui::Image& whole = group(parent, std::move(name), placing);
    for (int i = 0; i < starCount; ++i)
        star(whole, "Empty", i, emptyStar);

    // The gold stars lie in a masked window over the empty ones. With both pivots at the left
    // edge, a change of width acts on the right side alone, so a narrower window uncovers the
    // empty stars from the right.
    ui::Image& window = group(whole, "Bar");
    window.object().add<ui::Mask>();
    ui::Image& line = group(window, "Stars");
    window.box().pivot.x = line.box().pivot.x = 0;
    for (int i = 0; i < starCount; ++i)
        star(line, fmt::format("Star_0{}", i + 1), i, theme::yellow).outline = {true, theme::deepSlate.withAlpha(0.9f),
                                                                                1.4f};
    return whole.object().add<GUIBar_Star_Script>();
}

GUIBar_Script& valueBar(Parent parent, std::string name, const Placing& placing, std::string_view key, float max)
{
    ui::Image& whole = group(parent, std::move(name), placing);
    const Place both = Place().height(46);
    label(whole, "Lumatype_Text_Label", both.top(30).cutRight(56), theme::body.sized(24).left());
    label(whole, "Lumatype_Text_Value", both.top(32).right(56), theme::heading.sized(32).right());
    ui::Image& track = patch(whole, "Track", both.bottom(12), theme::groove, fullyRound);
    // Both start as wide as the track; `Difference` is made second and so lies over `Bar`.
    patch(track, "Bar", {}, theme::sky, fullyRound);
    patch(track, "Difference", {}, theme::olive, fullyRound);

    GUIBar_Script& widget = whole.object().add<GUIBar_Script>();
    widget.text_string = key;
    widget.max = max;
    return widget;
}

GUIArrow_Script& arrow(Parent parent, std::string name, const Placing& placing)
{
    return icon(parent, std::move(name), placing, "arrow_upward").object().add<GUIArrow_Script>();
}

GUIBar_Power_Script& powerBar(Parent parent, std::string name, const Placing& placing)
{
    ui::Image& whole = group(parent, std::move(name), placing);
    patch(whole, "GUIBar_Power_Background", {}, colors::white, 5).shadow = 4;
    patch(whole, "GUIBar_Power_Foreground", Place().inset(3), colors::white, 0);
    return whole.object().add<GUIBar_Power_Script>();
}

void portraitOnly(Parent thing)
{
    thing.object.get<ui::Box>()->landscape = offScreen;
}

void landscapeOnly(Parent thing)
{
    ui::Box& box = *thing.object.get<ui::Box>();
    // The current place must be copied before `setPlace` overwrites it. Otherwise a thing with a
    // single place would take `offScreen` for landscape too and show in neither orientation.
    box.landscape = box.landscape.value_or(Place{box.anchorMin, box.anchorMax, box.offsetMin, box.offsetMax});
    box.setPlace(offScreen);
}

}
