#include "engine/core/random.h"
#include "engine/ui/graphics/text.h"
#include "menus/tutorial/tutorial.h"
#include "menus/widgets/move.h"
#include "screens/notices.h"
#include "shell/events.h"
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

int shownTip = 0;

void wordTip()
{
    using namespace GUI_Manager;
    if (!Message_Tip_Text_01 || !Message_Tip_Text_02)
        return;
    Message_Tip_Text_01->text = Strings::getString("S_Tip") + ": ";
    Message_Tip_Text_02->text = Strings::getString(fmt::format("S_Tip_{}", keyBase + shownTip));
}

}

void showTip()
{
    using namespace GUI_Manager;
    const int tip = rng::whole(1, (Game_GlobalVar::gameZenithMode ? tournamentTips : leagueTips) + 1);
    if (!Message_Tip_Move)
        return;
    // A tip that is on show when the language changes is read again in the new one.
    static const bool rewordsItself = (Event_Manager::LanguageChanged.subscribe(&shownTip, wordTip), true);
    (void)rewordsItself;
    shownTip = tip;
    wordTip();
    Message_Tip_Move->Move(true, tipDelay);
    Message_Tip_Move->WaitThenExit(tipSeconds);
}

}
