/*
 * Each function drives one of three fade widgets with its own fixed timings, so a caller names the
 * cut and not its lengths.
 */
#include "match/flow/fades.h"

#include "menus/widgets/fade.h"
#include "screens/gui_manager.h"

namespace Soccer {

void blinkPitch(bool blocksTouches)
{
    GUI_Manager::gui_Screen_Inner_Fade->FadeOutIn(0.5f, 0, blocksTouches);
}

void fadeScreenIn()
{
    GUI_Manager::gui_Screen_Fade->FadeIn(1);
}

void fadeScreenOut()
{
    GUI_Manager::gui_Screen_Fade->FadeOut(0.5f, 1.5f);
}

void fadeOutForAdvert()
{
    GUI_Manager::gui_Screen_Ads_Fade->FadeOut(0.5f);
}

}
