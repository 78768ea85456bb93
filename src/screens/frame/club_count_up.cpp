/*
 * Moves the club screen's money figures one step along their lerps on each call while that screen
 * is shown, and writes each as currency into its text.
 */
#include "career/economy.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "screens/career/club_screen.h"
#include "screens/frame/steps.h"
#include "screens/visibility.h"

namespace GUI_Manager::step {
namespace {

void countUp(Game_GlobalFunc::Lerp& count, const Ref<ui::Text>& figure)
{
    Game_GlobalFunc::lerpUpdate(count);
    // The lerp passes through fractions, which are cut before formatting: 1234.9 is shown as 1234.
    figure->text = Game_GlobalFunc::convertToCurrency(maths::truncateToInt(count.current), true, false);
}

}

void countUpFinances()
{
    // The lerps are not advanced here while the screen is hidden, so a count does not run out
    // unseen.
    if (!isShown(gui_Screen_Club))
        return;

    countUp(CostsValue_lerp, gui_Screen_Club_CostsValue);
    countUp(FeesOutValue_lerp, gui_Screen_Club_FeesOutValue);
    countUp(IncomeValue_lerp, gui_Screen_Club_IncomeValue);
    countUp(MatchBonusValue_lerp, gui_Screen_Club_MatchBonusValue);
    countUp(AdBonusValue_lerp, gui_Screen_Club_AdBonusValue);
    countUp(FeesInValue_lerp, gui_Screen_Club_FeesInValue);
    countUp(Profit_Value_lerp, gui_Screen_Club_Profit_Value);
    countUp(Total_Value_lerp, gui_Screen_Club_Total_Value);
}

}
