#include "engine/core/random.h"
#include "engine/ui/graphics/text.h"
#include "menus/tutorial/tutorial.h"
#include "menus/widgets/move.h"
#include "screens/notices.h"
#include "shell/globals/global_vars.h"
#include "shell/texts/strings.h"

namespace Tutorial_Manager {
namespace {

// The tips about running a club come last, so the tournament draws from the first ones only.
constexpr int tournamentTips = 20;
constexpr int leagueTips = 29;
constexpr int keyBase = 1000000;
constexpr float tipDelay = 0.5f;
constexpr float tipSeconds = 5;

}

void showTip()
{
    using namespace GUI_Manager;
    const int tip = rng::whole(1, (Game_GlobalVar::gameZenithMode ? tournamentTips : leagueTips) + 1);
    if (!Message_Tip_Move)
        return;
    Message_Tip_Text_01->text = Strings::getString("S_Tip") + ": ";
    Message_Tip_Text_02->text = Strings::getString(fmt::format("S_Tip_{}", keyBase + tip));
    Message_Tip_Move->Move(true, tipDelay);
    Message_Tip_Move->WaitThenExit(tipSeconds);
}

}
