#pragma once

// The parts that screens are made of. Each function makes one named child and returns the component to go on with,
// which serves as the next parent. Inside `namespace scene`, with `using namespace kit`:
//
//     ui::Image& club = screen(canvas, "Screen_Club", "S_Club", "account_balance");
//     ui::Image& money = card(club, "Page_1_Money", {belowTitle.top(640), belowTitle.width(800)});
//     keyedLabel(money, "Costs", Place().inset(24).line(0, 56), theme::body.left(), "S_Finance_Costs");
//     button(club, "Button_History", Place().bottom(72).width(320), {"S_History", "history"}, OnClick_History);
//
// Put a text or an icon inside the panel that it lies on, and it will be readable there. Icons are named as in the
// icon font (Material Icons).

#include "engine/core/objects/stage.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "menus/widgets/button.h"
#include "menus/widgets/move.h"
#include "scene/interface/theme.h"

namespace scene::kit {

using ui::Place;

/// An object, or any component of it.
struct Parent {
    Object& object;

    Parent(Object& parent) : object(parent) {}
    Parent(const Component& part) : object(part.object()) {}
};

/// One place for both orientations, or `{portrait, landscape}`. Give only one where code moves the anchors.
struct Placing {
    Place portrait;
    std::optional<Place> landscape;

    Placing(Place both = {}) : portrait(both) {}
    Placing(Place upright, Place turned) : portrait(upright), landscape(turned) {}
};

/// A part of something that may have a place in each orientation: `within(sheet, [](Place p) { return p.top(64); })`.
template <class Step>
Placing within(const Placing& whole, Step step)
{
    return whole.landscape ? Placing(step(whole.portrait), step(*whole.landscape)) : step(whole.portrait);
}

/// On the canvas: all but the top and bottom bars.
inline const Place betweenBars = Place().cutTop(theme::topBarHeight).cutBottom(theme::bottomBarHeight);
/// On a `screen`: its title strip, and the room below that.
inline const Place titleStrip = Place().inset(theme::margin, theme::grid).top(theme::titleHeight);
inline const Place belowTitle = Place().inset(theme::margin, theme::grid).cutTop(theme::titleHeight + theme::grid);

// Grounds.

/// An object with a rectangle and nothing else. With a null parent, the root of a template.
Object& holder(Object* parent, std::string name, const Placing& placing = {});
/// An invisible image that holds others and lets touches through.
ui::Image& group(Parent parent, std::string name, const Placing& placing = {});
/// A flat patch of colour that lets touches through. A radius of `fullyRound` makes a pill or a disc.
ui::Image& patch(Parent parent, std::string name, const Placing& placing, Color color, float radius = theme::radius);
inline constexpr float fullyRound = 1000;
/// A rounded panel with a soft shadow, which stops touches.
ui::Image& panel(Parent parent, std::string name, const Placing& placing, Color color = theme::slate);
/// An off-white panel.
ui::Image& card(Parent parent, std::string name, const Placing& placing);

/// Makes anything with an image slide. It rests wherever it is placed. It parks 1000 away: what enters or leaves by
/// the left or the bottom must have its far edge within 1000 of that side.
GUIMove_Script& slides(Parent thing, g_ScreenSide from, g_ScreenSide to = g_ScreenSide::NONE);
ui::Image& slidingPanel(Parent parent, std::string name, const Placing& placing, g_ScreenSide from,
                        Color color = theme::slate);

/// An invisible root between the bars, with a `title`. An empty key leaves the wording to code.
ui::Image& screen(Parent canvas, std::string name, std::string_view titleKey, std::string_view iconName);
/// The strip "GUITitle" with an icon and "Lumatype_Text", which stops `keepFree` short of its right end.
ui::Image& title(Parent parent, const Placing& placing, std::string_view key, std::string_view iconName,
                 float keepFree = 0);

/// A card in the middle of the screen that drops in from the top, headed by an icon and a title.
ui::Image& dialog(Parent parent, std::string name, std::string_view titleKey, std::string_view iconName,
                  float height = 400);
/// On a `dialog`: the room for its message, and for one of its buttons. The one that goes ahead comes last.
inline const Place dialogBody = Place().inset(32, 16).cutTop(88).cutBottom(96);
Place dialogButton(int index, int count);

// Texts and pictures.

/// Shows its text as it is written, tags and all: what it shows may be a name.
ui::Text& label(Parent parent, std::string name, const Placing& placing, const theme::Type& type = theme::body,
                std::string text = {});
/// A label for the game's own wording, which stresses words with `<b>`, `<i>` and `<color>`: the lessons and the
/// credits. Never put a name in it.
ui::Text& markedLabel(Parent parent, std::string name, const Placing& placing, const theme::Type& type);
/// A label that follows the language. In the tournament it takes `tournamentKey`, if there is one.
ui::Text& keyedLabel(Parent parent, std::string name, const Placing& placing, const theme::Type& type,
                     std::string_view key, std::string_view tournamentKey = {});
ui::Image& icon(Parent parent, std::string name, const Placing& placing, std::string_view iconName,
                Color color = theme::offWhite);
/// A sprite in its own colours and proportions: a flag, a shirt. Until it has one, it shows a flag's empty place.
ui::Image& picture(Parent parent, std::string name, const Placing& placing, gfx::SpriteRef sprite = {});
/// A dark pill with an icon ("Icon") and a figure (`textName`): cash, drinks, substitutions.
ui::Image& counter(Parent parent, std::string name, const Placing& placing, std::string_view iconName, Color iconColor,
                   std::string textName);

// Buttons.

/// What a button does: a function of nothing, of the button's widget or of its object.
class Action {
public:
    Action() = default;

    template <class Function>
    requires std::invocable<Function> || std::invocable<Function, GUIButton_Script&> ||
        std::invocable<Function, Object&>
        Action(Function function)
    {
        run = [function](Object& tapped) {
            if constexpr (std::invocable<Function, GUIButton_Script&>)
                function(*tapped.get<GUIButton_Script>());
            else if constexpr (std::invocable<Function, Object&>)
                function(tapped);
            else
                function();
        };
    }

    std::function<void(Object&)> run;
};

struct Face {
    std::string_view key;  ///< The label's; empty when code writes it.
    std::string_view icon; ///< Left of the label; none when empty.
    /// `olive` for the one next step of a screen, `coral` for what cannot be undone, `offWhite` or `slate` for the
    /// rest.
    Color color = theme::sky;
    std::string_view identifier;
    bool debugOnly = false;
    std::string_view labelName = "Text_Lumatype";
};

/// A raised button with its label in the middle.
GUIButton_Script& button(Parent parent, std::string name, const Placing& placing, const Face& face, Action action = {});
/// A line of a menu: icon and label from the left.
GUIButton_Script& menuButton(Parent parent, std::string name, const Placing& placing, const Face& face,
                             Action action = {});
/// A flat button of a bar, the icon above a small label. Its colour is the bar's unless another is given.
GUIButton_Script& barButton(Parent parent, std::string name, const Placing& placing, const Face& face,
                            Action action = {});
/// A round button with an icon alone.
GUIButton_Script& iconButton(Parent parent, std::string name, const Placing& placing, const Face& face,
                             Action action = {});
/// A button whose icon is a picture in its own colours, such as a flag that code sets in `icon_sprite`.
GUIButton_Script& flagButton(Parent parent, std::string name, const Placing& placing, const Face& face,
                             Action action = {});
/// Makes anything with an image answer a tap, without a button's states: a row, or an invisible `group` over one.
void tappable(Parent thing, Action action = {});

}
