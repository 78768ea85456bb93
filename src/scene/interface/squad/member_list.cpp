/*
 * Builds the frame, rows and headings that several list screens share. `screen` comes first: it
 * makes the root, the title and the scrolling list, and returns the places that the heading strips
 * and the title's extras are laid out from. Rows and headings take their columns from the same
 * fractions of a row's width, so they stay in line whatever that width is. Where the two
 * orientations differ, the upright place is given first and the turned one second.
 */
#include "scene/interface/squad/member_list.h"

#include "screens/list_screen.h"

namespace scene::member_list {
namespace {

using namespace kit;

/// Taken off each side of a row, so that two columns whose anchors overlap still stand apart.
constexpr float rowMargin = 10;

/// How far the content's edges lie inside the screen's.
struct Insets {
    // Negative where the content reaches past the screen. With a left of -52 the root begins 52
    // outside, and `page` cuts the same 52 off again, so the title and the list keep to the
    // screen's margins.
    float left, right;

    Place root() const { return betweenBars.cutLeft(left).cutRight(right); }
    /// On the root: the whole width of the screen, within the margins.
    Place page() const { return Place().cutLeft(-left).cutRight(-right).inset(theme::margin, theme::grid); }
    /// On the viewport.
    Place content(float height) const { return Place().top(height, 2).cutLeft(left - 24).cutRight(right - 40); }
};

// In landscape the rows use only part of the content's width, so the content is wider than the screen.
constexpr Insets upright{14, 30};
constexpr Insets turned{-52, 3};

// The rows and their headings both use these places, so a column and its heading can only move
// together.
const Place slotPlace = between(6, 60);
const Place numberPlace = between(62, 102);
const Place drinkPlace = between(508, 580);
const Place swapPlace = between(585, 651);

}

Screen screen(Parent canvas, const Layout& layout)
{
    const float belowTitle = theme::titleHeight + theme::grid;
    ui::Image& root = group(canvas, layout.name, {upright.root(), turned.root()});
    const Place portraitTitle = upright.page().top(theme::titleHeight);
    const Place landscapeTitle = turned.page().top(theme::titleHeight);
    title(root, {portraitTitle, landscapeTitle}, layout.titleKey, layout.icon, layout.titleKeepsFree);

    const List rows =
        list(root, layout.name + "_Scrollbar",
             {upright.page().cutTop(belowTitle).cutBottom(layout.portraitGap), turned.page().cutTop(belowTitle)},
             layout.contentHeight, layout.headingsHeight);
    // Replaces the place that `list` gave the content. Upright, 14 - 24 and 30 - 40 let it reach
    // 10 past the viewport on both sides; turned, it reaches 76 past on the left and 37 on the
    // right.
    rows.content.box().setPlace(upright.content(layout.contentHeight.portrait));
    rows.content.box().landscape = turned.content(layout.contentHeight.landscape);

    // Repeats the rows' side margin and the content's offset of 2 from the top, without which the
    // headings would stand out of line with the rows.
    const Place headings = Place().inset(rowMargin, theme::grid).top(layout.headingsHeight, belowTitle + 2);
    return {root, rows.content, portraitTitle, landscapeTitle, headings};
}

ui::Image& headingStrip(const Screen& screen, std::string name)
{
    return group(screen.root, std::move(name), screen.headings);
}

ui::Image& secondHeadingStrip(const Screen& screen)
{
    ui::Image& strip = headingStrip(screen, "Panel_Buttons_Horiz");
    // Only the horizontal anchors change, so the strip keeps the side margins, height and offset
    // of the first one.
    strip.box().anchorMin.x = list_screen::rightColumn.left;
    strip.box().anchorMax.x = list_screen::rightColumn.right;
    landscapeOnly(strip);
    return strip;
}

void heading(Parent strip, Place place, std::string_view key, TextAlign align)
{
    const theme::Type type = theme::heading.sized(24).in(theme::sky).aligned(align);
    keyedLabel(strip, fmt::format("Heading_{}", key), place, type, key);
}

void divider(Parent content, std::string name, std::string_view key, std::string_view iconName)
{
    ui::Image& line = group(content, std::move(name));
    // The line has no place of its own here, so the caller sets it. Icon and text keep to the
    // lowest 48, and any further height becomes space above them.
    const Place inner = Place().inset(theme::margin, 0).bottom(48);
    icon(line, "Icon", inner.left(32), iconName, theme::sky);
    keyedLabel(line, "Lumatype_Text", inner.cutLeft(44), theme::heading.left(), key);
}

void starsAndDrinks(const Screen& screen, std::string starsName)
{
    const auto inTitle = [&](float width, float gap, float height) {
        return Placing(screen.portraitTitle.right(width, gap).height(height),
                       screen.landscapeTitle.right(width, gap).height(height));
    };
    // Measured from the title's right end, the backing covers 120 to 284 and the stars 132 to 272,
    // which leaves 12 at either end.
    patch(screen.root, "Stars_Backing", inTitle(164, 120, 48), theme::deepSlate.shaded(0.72f), fullyRound);
    stars(screen.root, std::move(starsName), inTitle(140, 132, 28));
    counter(screen.root, "Image_FitnessDrinks", inTitle(104, theme::grid, 48), "local_drink", theme::olive,
            "Lumatype_Text_DrinksRemaining");
}

ui::Image& row(std::string name, Action select)
{
    ui::Image& ground = kit::row(std::move(name));
    ground.box().sizeOffset = {-2 * rowMargin, 4};
    // Made before the row's other parts, so that buttons added later lie over it and get their own
    // taps.
    tappable(group(ground, "Button"), std::move(select));
    return ground;
}

ui::Text& column(Parent row, int number, const Placing& placing, const theme::Type& type)
{
    ui::Text& text = label(row, fmt::format("Lumatype_Text_{:02}", number), placing, type.in(theme::nearBlack));
    // Names and other texts appear as they are written, even if they contain markup signs.
    text.style.hasMarkup = false;
    return text;
}

Place between(float left, float right)
{
    constexpr float measuredWidth = 656;
    // For example, `between(508, 580)` gives anchors of about 0.774 and 0.884, which on a row 1000
    // wide is 774 to 884.
    return Place().across(left / measuredWidth, right / measuredWidth);
}

Place upperLine(Place column)
{
    return column.down(0.05f, 0.53f);
}

Place lowerLine(Place column)
{
    return column.down(0.5f, 0.95f);
}

void lineUpParts(Parent row, float nameEnd, Action drink, Action swap)
{
    ui::Image& slot = patch(row, "Formation", slotPlace.inset(0, 7), theme::slate, 6);
    label(slot, "Lumatype_Text", Place().inset(3), theme::heading.sized(26));
    column(row, 1, numberPlace, theme::heading);

    // `nameEnd` is on the same scale of 656: it must lie beyond 108, and at 508 or less the name
    // stays clear of the drink button.
    column(row, 2, upperLine(between(108, nameEnd)), theme::body.sized(24).left());
    column(row, 3, lowerLine(between(108, 154)), theme::body.sized(21).left());
    stars(row, "GUIBar_Star", lowerLine(between(156, 260)).height(20));

    GUIButton_Script& fitness = button(row, "Button_Fitness", drinkPlace.inset(0, 6), {}, std::move(drink));
    fitness.textMesh->style.size = 28;
    fitness.textMesh->box().setPlace(Place().inset(4));
    soften(*fitness.image);
    GUIButton_Script& exchange = iconButton(row, "Button_Swap", swapPlace.inset(0, 6),
                                            {.icon = "swap_vert", .color = theme::slate}, std::move(swap));
    exchange.image->cornerRadius = fitness.image->cornerRadius = theme::grid;
    exchange.image->shadow = fitness.image->shadow = 0;
    exchange.icon_sprite->box().setPlace(Place().centre(36, 36));
    exchange.object().child("Image_Locked_Bkg")->get<ui::Image>()->cornerRadius = theme::grid;
}

void lineUpHeadings(Parent strip)
{
    heading(strip, slotPlace, "S_Column_Slot", TextAlign::Centre);
    heading(strip, numberPlace, "S_Column_Number", TextAlign::Centre);
    heading(strip, between(108, 260), "S_Column_Name", TextAlign::Left);
    heading(strip, drinkPlace, "S_Column_Fitness", TextAlign::Centre);
    heading(strip, swapPlace, "S_Column_Swap", TextAlign::Centre);
}

void soften(ui::Image& signal)
{
    // The glaze is the first child, so it lies over the signal's own colour but under its text or
    // icon, and the signal can change colour beneath it. At an alpha of 150 it covers about 59%:
    // pure red comes out near (231, 126, 112).
    patch(signal, "Glaze", {}, Color::bytes(214, 214, 190, 150), std::min(signal.cornerRadius, theme::grid))
        .object()
        .setSiblingIndex(0);
}

}
