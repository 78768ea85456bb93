/*
 * Puts the tutorial's named groups and panels on the canvas that the caller passes in. The
 * overlays come first as bare groups, two of them with groups of their own inside; after them come
 * two sliding cards, a text that slides at the top edge and a power bar. The references are
 * dropped on return, so the names are what is left to find these objects by.
 */
#include "scene/interface/kit_lists.h"
#include "scene/interface/screens.h"

namespace scene {

using namespace kit;

namespace {

// Shared by the text card and the stars card, so a change here moves both.
const Placing lessonPlace{Place().inset(32, 0).bottom(280, 232), Place().width(720).bottom(216, 224)};

// The overlays let touches through, so that the user can try what the hand shows.
void overlays(Object& canvas)
{
    group(canvas, "Screen_Tutorial_Buttons");
    group(canvas, "Screen_Tutorial_Screens");
    group(canvas, "Screen_Tutorial_Help");

    ui::Image& tactics = group(canvas, "Screen_Tutorial_Tactics");
    group(tactics, "Image_Shirt");
    group(tactics, "Image_Circle");

    ui::Image& squad = group(canvas, "Screen_Tutorial_Squad");
    group(squad, "Button_Swap");
    group(squad, "Button_Fitness");
}

}

void authorTutorialPanels(Object& canvas)
{
    overlays(canvas);

    ui::Image& text = slidingPanel(canvas, "Screen_Tutorial_Text", lessonPlace, g_ScreenSide::BOTTOM, theme::offWhite);
    label(text, "Lumatype_Text", Place().inset(24), theme::paragraph);
    slidingPanel(canvas, "Screen_Tutorial_Stars", lessonPlace, g_ScreenSide::BOTTOM, theme::offWhite);

    ui::Image& onPitch = group(canvas, "Screen_Tutorial_NoBkg_Text", Place().width(656).top(160, 120));
    slides(onPitch, g_ScreenSide::TOP);
    label(onPitch, "Lumatype_Text", {}, theme::title.wrapped().outlined());
    powerBar(canvas, "GUIBar_Power_SwipeKickTutorial", Place().width(240).top(28, 288));
}

}
