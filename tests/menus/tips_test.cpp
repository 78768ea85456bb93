/*
 * Collects the texts that showTip picks over many calls and checks, once for each setting of
 * gameZenithMode, that exactly the expected number of different, non-empty tips turns up.
 */
#include "engine/system/runtime.h"
#include "menus/tutorial/tutorial.h"
#include "scene/interface/kit.h"
#include "screens/notices.h"
#include "shell/globals/global_vars.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(Tips, EveryTipHasItsTextAndTheTournamentDrawsOnlyItsOwn)
{
    using namespace scene::kit;
    runtime::start();
    ui::Image& notice = card(stage::create("Canvas"), "Tip", {});
    GUI_Manager::Message_Tip_Move = slides(notice, g_ScreenSide::TOP);
    GUI_Manager::Message_Tip_Text_01 = label(notice, "Heading", {});
    GUI_Manager::Message_Tip_Text_02 = label(notice, "Text", {});

    for (const auto& [isTournament, count] : {std::pair(true, 20u), std::pair(false, 29u)}) {
        Game_GlobalVar::gameZenithMode = isTournament;
        std::set<std::string> tips;
        // The picks vary, so 2000 calls for at most 29 texts leave ample room for each to come up.
        // Two tips with equal wording would count once and fail the size check.
        for (int i = 0; i < 2000; ++i) {
            Tutorial_Manager::showTip();
            tips.insert(GUI_Manager::Message_Tip_Text_02->text);
        }
        EXPECT_EQ(tips.size(), count);
        EXPECT_FALSE(tips.contains(""));
    }
}

}
