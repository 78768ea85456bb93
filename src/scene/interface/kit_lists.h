#pragma once

// The kit's lists, controls and gauges.

#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "menus/widgets/bars.h"
#include "menus/widgets/followers.h"
#include "menus/widgets/scroll_list.h"
#include "scene/interface/kit.h"

namespace scene::kit {

/// The height of a list's content. Rows take shares of it, so it decides how high they come out.
struct ContentHeight {
    float portrait;
    float landscape = portrait;
};

struct List {
    ui::Image& ground; ///< "List": the dark panel behind the headings and the rows.
    ui::Image& viewport;
    ui::Image& content; ///< "Content": the parent of the rows.
    ui::ScrollView& view;
    ui::ScrollBar& bar;
};

/// Makes `screen` a scroll view of "Viewport_Mask/Content" on a dark ground, with a scroll bar at its right. The top
/// `headingsHeight` of the ground is kept for `headings`.
List list(Parent screen, std::string barName, const Placing& placing, ContentHeight height, float headingsHeight = 0,
          std::string viewportName = "Viewport_Mask");
inline constexpr float headingsHeight = 40;
/// For a list that may be short: its ground ends with its rows.
GUIFitToRows& fitToRows(const List& list);
ui::ScrollBar& scrollBar(Parent parent, std::string name, const Placing& placing);

/// A column of a list, shared by its heading and its cells: from and to are shares of the row's width.
struct Column {
    float from, to;
    std::string_view headingKey;
    TextAlign align = TextAlign::Centre;

    /// In a row.
    Place place() const { return Place().inset(12, 2).across(from, to).inset(3, 0); }
};

/// The headings of rows that span the shares `from` to `to` of the content's width.
ui::Image& headings(const List& list, std::string name, std::span<const Column> columns, float from = 0, float to = 1);
/// The template of an off-white row that slides in from the right; every second one is a shade darker.
ui::Image& row(std::string name);
ui::Text& cell(Parent row, std::string name, const Column& column, const theme::Type& type = theme::body);

/// A panel of text lines that code adds, with its own scroll view.
GUIMessageScrollList_Script& scrollList(Parent parent, std::string name, const Placing& placing);

/// A card 96 high or more with a label, the value's text "TextValue" and a slider of whole numbers.
ui::Slider& slider(Parent parent, std::string name, const Placing& placing, std::string_view key, int least, int most);
/// `placeholderKey` shows while it is empty.
ui::InputField& inputField(Parent parent, std::string name, const Placing& placing, int characterLimit,
                           std::string_view placeholderKey = {});

/// Five stars on their empty places; five times as wide as high is best.
GUIBar_Star_Script& stars(Parent parent, std::string name, const Placing& placing);
/// A label and a value above a bar, 48 high or more.
GUIBar_Script& valueBar(Parent parent, std::string name, const Placing& placing, std::string_view key, float max);
GUIArrow_Script& arrow(Parent parent, std::string name, const Placing& placing);
GUIBar_Power_Script& powerBar(Parent parent, std::string name, const Placing& placing);

inline const Place offScreen = Place().moved(1e5f, 1e5f);
/// Lets `thing` show in one orientation only, by moving it far off the screen in the other.
void portraitOnly(Parent thing);
void landscapeOnly(Parent thing);

}
