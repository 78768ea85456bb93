/*
 * Sets up a canvas of its own with a veiled sheet of text lines, one label for each name in the
 * list.
 */
#include "engine/ui/canvas.h"
#include "scene/interface/screens.h"

namespace scene {

using namespace kit;

void authorDebugReadouts()
{
    Object& canvas = stage::create("Debug_Canvas");
    canvas.add<ui::Canvas>(1);

    constexpr float lineHeight = 52;
    constexpr const char* names[] = {"Build_Text",   "Screen_Text", "Memory_Text", "FrameRate_Text",
                                     "Quality_Text", "Camera_Text", "Power_Text"};
    // The height follows the list: seven names at 52 make 364, so a new name needs no other
    // change.
    const Place sheet = Place().right(400, 96).top(lineHeight * std::size(names), 104);
    ui::Image& ground = patch(canvas, "Readouts", sheet, theme::veil);
    int index = 0;
    for (const char* name : names)
        label(ground, name, Place().inset(12, 0).line(index++, lineHeight), theme::body.sized(20).left().wrapped());
}

}
