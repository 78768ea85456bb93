#pragma once

struct Font;

enum class TextAlign { Left, Centre, Right };
enum class TextLevel { Top, Middle, Bottom };

/// What a text does when it is too big for its room.
enum class TextFit {
    Shrink,   ///< A label: it shrinks, and breaks into lines only when that keeps it much bigger.
    Wrap,     ///< Sentences: they break into lines, and shrink when the lines are too many.
    Flow,     ///< They break into lines and run on beyond the room's height, as in a scroll view.
    Overflow, ///< It ignores the room.
};

struct TextStyle {
    const Font* font = nullptr; ///< Null is the built-in font.
    float size = 28;            ///< The height of an em; the text is never drawn bigger.
    TextAlign align = TextAlign::Centre;
    TextLevel level = TextLevel::Middle;
    TextFit fit = TextFit::Shrink;
    float lineSpacing = 1.22f; ///< Ems from one baseline to the next.
    /// Whether `<b>`, `<i>` and `<color>` are obeyed. Only for wording that is all the game's own: a name, anything
    /// typed, or that came from a file or a peer, is shown as it is written.
    bool hasMarkup = false;
    /// A name that the player typed, in a label: rather than lose its end to an ellipsis, it shrinks below the
    /// smallest size of plain text.
    bool isName = false;
    /// How far an outline drawn round the letters reaches out from them, in the room's units; 0 for none.
    float outline = 0;

    bool operator==(const TextStyle&) const = default;
};
