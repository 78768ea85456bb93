#pragma once

#include "scene/interface/kit_lists.h"

/// What the squad, ratings and transfer screens have in common.
namespace scene::member_list {

using kit::Place;

struct Layout {
    std::string name; ///< Of the screen; its scroll bar's adds "_Scrollbar".
    std::string_view titleKey, icon;
    kit::ContentHeight contentHeight;
    float titleKeepsFree = 0;
    float portraitGap = 0; ///< Kept free below the list.
    float headingsHeight = kit::headingsHeight;
};

struct Screen {
    ui::Image& root;
    ui::Image& content;
    /// On the root: the title strip, and the place that the headings take above a column of rows.
    Place portraitTitle, landscapeTitle;
    Place headings;
};

/// A titled list. Its root is as wide as its content, so that headings and rows line up when given the same anchors.
Screen screen(kit::Parent canvas, const Layout& layout);
/// A strip for the headings of one column of rows, which the screen's code moves sideways.
ui::Image& headingStrip(const Screen& screen, std::string name);
/// One above the right column, in landscape only.
ui::Image& secondHeadingStrip(const Screen& screen);
void heading(kit::Parent strip, Place place, std::string_view key, TextAlign align);
/// A heading between two groups of rows.
void divider(kit::Parent content, std::string name, std::string_view key, std::string_view icon);
/// The team's stars and its fitness drinks, at the right end of the title.
void starsAndDrinks(const Screen& screen, std::string starsName);

/// A row's template with its "Button", which asks for the player's card.
ui::Image& row(std::string name, kit::Action select);
/// "Lumatype_Text_01" and so on.
ui::Text& column(kit::Parent row, int number, const kit::Placing& placing, const theme::Type& type);

/// A column of a row or of its headings, measured on a row 656 wide; on a narrower row all columns narrow alike.
Place between(float left, float right);
/// The upper and the lower of a column's two lines.
Place upperLine(Place column);
Place lowerLine(Place column);
/// Adds what the user's own members have: slot, number, name, position, stars, and the drink and swap buttons.
void lineUpParts(kit::Parent row, float nameEnd, kit::Action drink, kit::Action swap);
void lineUpHeadings(kit::Parent strip);

/// Tones a pure signal colour, which code sets, down to the pastels round it.
void soften(ui::Image& signal);

/// An action that calls the script of the row that the tapped button is on.
template <class Row>
kit::Action onRow(void (Row::*handler)())
{
    return [handler](Object& tapped) { (*tapped.getAbove<Row>().*handler)(); };
}

}
