#pragma once

#include "engine/core/maths.h"
#include "engine/core/objects/ref.h"

#include <string>
#include <vector>

class Object;

/// Questions about what the interface shows. Pixels count from the screen's lower left.
namespace ui {

struct ShownObject {
    Ref<Object> object;
    Rect rect;          ///< Its whole rectangle, in pixels.
    Rect visibleRect;   ///< The part inside the screen and the masks above it.
    std::string text;   ///< Without markup; empty unless it shows a text.
    float textSize = 0; ///< The size that the text came out at, in canvas units.
    /// It is an interactive control, and a touch at the centre of its visible part reaches it.
    bool isTappable = false;
    /// The text, or the ink of its glyphs, reaches beyond the rectangle, other than by flowing down a scroll view.
    bool textOverflows = false;
    bool isTextCut = false; ///< The text ends in an ellipsis.
};

/// Every object with a shown graphic that is at least partly on the screen and not faded out by a group, in the order
/// of drawing.
std::vector<ShownObject> shownObjects();

/// The topmost object that catches a touch at that pixel; empty when the touch falls through to the world.
Ref<Object> touchTarget(Vec2 pixel);
/// The object of the control that a touch at that pixel acts on; empty when there is none or it is not interactive.
Ref<Object> controlAt(Vec2 pixel);

}
