#include "engine/ui/graphics/label_3d.h"

#include "engine/core/objects/object.h"
#include "engine/ui/graphics/painter.h"

#include <GLES3/gl3.h>

#include <algorithm>

void Label3D::draw(const gfx::View& view)
{
    const float pixelsPerUnit = view.pixelsPerUnit(object().position()) * std::abs(object().worldScale().y);
    if (text.empty() || !(pixelsPerUnit > 0))
        return;

    // Painted as if on a screen at the size it appears, so that its edges come out one pixel soft.
    const float scale = pixelsPerUnit * unitsPerPoint;
    const ui::Area area{room, room * scale / -2.0f, {scale, 0}, {0, scale}};
    // Laid out with its outline, which a fitted label keeps inside its room as it does its letters.
    TextStyle drawn = style;
    drawn.outline = outline.isOn ? std::max(outline.width, 0.0f) : 0;
    ui::Painter painter;
    painter.text(area, layout_.of(text, drawn, room), ink, outline);

    if (isOverlay)
        glDisable(GL_DEPTH_TEST);
    painter.finish(view.worldToClip * glm::scale(object().worldMatrix(), Vec3(1 / pixelsPerUnit)));
}
