#pragma once

#include "engine/core/color.h"
#include "engine/text/text_style.h"

/// The interface's palette, measures and type. Lengths are canvas units: the screen is 720 x 1280 or more.
namespace scene::theme {

inline constexpr Color offWhite = Color::bytes(239, 239, 239);
inline constexpr Color sky = Color::bytes(121, 182, 200);
inline constexpr Color slate = Color::bytes(91, 112, 117);
inline constexpr Color olive = Color::bytes(170, 191, 112);
inline constexpr Color lilac = Color::bytes(184, 159, 191);
inline constexpr Color nearBlack = Color::bytes(51, 51, 51);
/// For what is chosen, and for cash.
inline constexpr Color yellow = colors::yellow;
/// For what cannot be undone.
inline constexpr Color coral = Color::bytes(232, 132, 122);
/// Slate in the shade: bars, title strips and the ground of lists.
inline constexpr Color deepSlate = Color::bytes(44, 59, 64);
/// Second-rank text on a dark ground. On a light one it turns dark by itself. Also the light ground of a sum whose
/// sign is told by red or green, which slate would not let be read.
inline constexpr Color mist = Color::bytes(205, 219, 222);
/// Laid over a ground: a groove or an empty place, and a veil behind a dialog.
inline constexpr Color groove{0.05f, 0.1f, 0.12f, 0.2f};
inline constexpr Color veil{0.07f, 0.11f, 0.13f, 0.6f};

inline constexpr float grid = 8;
inline constexpr float margin = 16;
inline constexpr float radius = 12;
inline constexpr float touchTarget = 72;
inline constexpr float topBarHeight = 96;
inline constexpr float bottomBarHeight = 112;
inline constexpr float titleHeight = 64;

/// A way of setting text. Vary one by its steps: `theme::body.right().in(theme::yellow)`.
struct Type {
    /// Condensed capitals for titles, scores and buttons, or else the face for rows and sentences.
    bool isDisplay = false;
    float size = 26;
    TextAlign align = TextAlign::Centre;
    TextLevel level = TextLevel::Middle;
    TextFit fit = TextFit::Shrink;
    /// Darkened by itself on a light panel, and lightened on a dark one.
    Color color = offWhite;
    bool isOutlined = false;

    /// The same with one field changed.
    template <class Value>
    constexpr Type with(Value Type::*field, Value value) const
    {
        Type varied = *this;
        varied.*field = value;
        return varied;
    }

    constexpr Type aligned(TextAlign side) const { return with(&Type::align, side); }
    constexpr Type left() const { return aligned(TextAlign::Left); }
    constexpr Type right() const { return aligned(TextAlign::Right); }
    constexpr Type top() const { return with(&Type::level, TextLevel::Top); }
    constexpr Type sized(float units) const { return with(&Type::size, units); }
    constexpr Type in(Color ink) const { return with(&Type::color, ink); }
    constexpr Type wrapped() const { return with(&Type::fit, TextFit::Wrap); }
    /// For a long text in a scroll view.
    constexpr Type flowing() const { return top().with(&Type::fit, TextFit::Flow); }
    /// For text that stands on the world and not on a panel.
    constexpr Type outlined() const { return with(&Type::isOutlined, true); }
};

inline constexpr Type banner{true, 88};
inline constexpr Type title{true, 46};
inline constexpr Type heading{true, 34};
inline constexpr Type body{false, 26};
inline constexpr Type paragraph = body.sized(30).wrapped();
inline constexpr Type caption = body.sized(21).in(mist);

}
