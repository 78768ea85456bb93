/*
 * Lays out a text for its rectangle and paints it, with a caret behind it if wanted; an empty text
 * is still laid out when it has a caret to place.
 */
#include "engine/ui/graphics/text.h"

#include "engine/ui/graphics/painter.h"

#include <algorithm>

namespace ui {

Text::Text(std::string shown, TextStyle textStyle, Color ink) : text(std::move(shown)), style(textStyle)
{
    color = ink;
}

const TextLayout& Text::layoutIn(Vec2 room) const
{
    TextStyle drawn = style;
    drawn.outline = outline.isOn ? std::max(outline.width, 0.0f) : 0;
    return layout_.of(text, drawn, room);
}

void Text::paint(Painter& painter, const Area& area) const
{
    if (text.empty() && !showsCaret)
        return;
    const TextLayout& layout = layoutIn(area.size);
    const Color ink = drawnColor();
    painter.text(area, layout, ink, outline);

    if (showsCaret) {
        Area caret = area;
        // At size 50 the caret starts 9 below the end of the text and is 54 tall, so it reaches 45
        // above.
        caret.origin = area.toPixels(layout.end + Vec2(caretGap, -0.18f * layout.size));
        caret.size = {caretWidth, 1.08f * layout.size};
        painter.shape(caret, {ink, ink});
    }
}

}
