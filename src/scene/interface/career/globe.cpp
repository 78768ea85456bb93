#include "presentation/scenery/earth.h"
#include "scene/interface/career/career_screens.h"

using namespace scene::kit;

namespace scene::career {

void authorGlobe(Object& filmed)
{
    filmed.addChild("lowpoly_earth").add<Earth_script>();

    // Turned, the team choice keeps the right of the screen for its buttons.
    ui::Image& frame = group(filmed, "Earth_RenderTexture_Parent", {Place(), Place().moved(-280, 0)});
    holder(&frame.object(), "Earth_RenderTexture").add<ui::RawImage>().keepsAspect = true;
}

}
