/*
 * Opens the transfer list in a league career with the language set to Norwegian and compares the
 * first row's position text with the code's own name for that position. The language has to be set
 * before the list is opened, since the rows are filled then.
 */
#include "app/launch.h"
#include "engine/core/objects/stage.h"
#include "engine/ui/graphics/text.h"
#include "menus/rows/transfers_row.h"
#include "screens/squad/transfers_screen.h"
#include "shell/save/save_settings.h"
#include "squad/member.h"
#include "support/hub_fixture.h"

namespace {

using namespace GUI_Manager;

class TransfersScreen : public HubTest {
protected:
    void SetUp() override { openLeagueHub(); }
};

TEST_F(TransfersScreen, ThePositionsKeepTheirCodesInEveryLanguage)
{
    Soccer::saveSettings.setting_Language = g_Localization::NORWEGIAN;
    drive({"wait 1", "tap Button_Bottom_Transfers", "wait 1"});

    ASSERT_FALSE(gui_Screen_Transfers_PlayerSelectRow.empty());
    const auto& [player, row] = gui_Screen_Transfers_PlayerSelectRow.front();
    ASSERT_TRUE(player);
    EXPECT_EQ(stage::findIn<ui::Text>(row->object(), "Lumatype_Text_03")->text, enumName(player->position_primary));
}

}
