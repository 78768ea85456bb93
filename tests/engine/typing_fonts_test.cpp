#include "engine/core/frame.h"
#include "engine/input/input.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/image.h"
#include "support/canvas_fixture.h"
#include "support/pointer.h"

namespace {

class FieldFonts : public CanvasFixture {};

// What no installed font draws would stand in a name as an empty box: a private-use or unassigned code point is
// refused at typing, and the letters round it are kept.
TEST_F(FieldFonts, RefusesWhatNoFontDraws)
{
    Object& ground = canvas.addChild("Name");
    ground.add<ui::Box>(ui::Place().bottom(100));
    ground.add<ui::Image>().catchesTouches = true;
    ui::InputField& field = ground.add<ui::InputField>();
    tapPointer({10, 10});
    input::feed::text("A\ue000\U000F0000\u0378\U0001FFFF\u05d0B");
    frame::run();
    EXPECT_EQ(field.text, "A\u05d0B");
}

}
