#pragma once

#include "engine/text/text_layout.h"
#include "engine/ui/graphics/graphic.h"

namespace ui {

/// Text in its object's rectangle, crisp at any size. It shrinks to fit, as its style says, and understands line
/// breaks, tabs, `<b>`, `<i>` and `<color>`. Writing its fields costs nothing until it is drawn.
class Text : public Graphic {
public:
    std::string text;
    TextStyle style;
    /// Draws a caret after the last character.
    bool showsCaret = false;

    explicit Text(std::string shown = {}, TextStyle textStyle = {}, Color ink = colors::white);

    /// The text as it is set in a rectangle of that size, its outline, if it has one, kept inside it too.
    const TextLayout& layoutIn(Vec2 room) const;

    void paint(Painter& painter, const Area& area) const override;

private:
    mutable CachedLayout layout_;
};

}
