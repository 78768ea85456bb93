// What the screens take for granted of the interface as the scene builds it.

#include "app/launch.h"
#include "engine/core/objects/object.h"
#include "engine/core/objects/stage.h"
#include "menus/rows/fixture_row.h"
#include "menus/rows/ratings_row.h"
#include "menus/rows/squad_row.h"
#include "menus/rows/table_row.h"
#include "menus/rows/transfers_row.h"
#include "menus/widgets/button.h"
#include "menus/widgets/labels.h"
#include "menus/widgets/move.h"
#include "screens/all_screens.h"
#include "support/hub_fixture.h"

#include <ranges>

namespace {

using namespace GUI_Manager;

// Collects what getAllBelow finds under each root of the stage into one list, so a rule can be
// checked over the whole scene instead of over objects looked up by name.
template <class T>
std::vector<Ref<T>> everywhere()
{
    std::vector<Ref<T>> all;
    for (const Object* root : stage::roots())
        std::ranges::move(root->getAllBelow<T>(), std::back_inserter(all));
    return all;
}

// Entry 0 of the pool is skipped, as rows are counted from 1. The assertions return from this
// helper alone, so a broken list does not keep the caller from checking the next one.
template <class Row>
void expectSlidingRows(const RowPool<Row>& pool, std::string_view list)
{
    SCOPED_TRACE(list);
    // A pool with nothing beyond entry 0 would otherwise pass without a single row being looked
    // at.
    ASSERT_GT(pool.size(), 1);
    for (const Ref<Row>& row : pool | std::views::drop(1)) {
        const Ref<GUIMove_Script> slide = row->object().template tryGet<GUIMove_Script>();
        ASSERT_TRUE(slide) << row->object().name;
        EXPECT_TRUE(slide->isRow) << row->object().name;
    }
}

class SceneRules : public HubTest {};

TEST_F(SceneRules, OnlyTheMatchBannerSignalsItsExitAndNoPanelHoldsPlayOfItself)
{
    std::vector<std::string> signalling;
    for (const Ref<GUIMove_Script>& slide : everywhere<GUIMove_Script>()) {
        if (slide->callbackOnExit)
            signalling.push_back(slide->object().name);
        if (slide->object().name != "Message_Match") {
            EXPECT_FALSE(slide->pauseMatchWhenMoving) << slide->object().name;
        }
    }
    // Comparing whole lists also catches a second signalling object of the same name, and the
    // banner losing its signal.
    EXPECT_EQ(signalling, std::vector<std::string>{"Message_Match"});
}

TEST_F(SceneRules, ListRowsSlideAsRowsAndDebugButtonsShowOnlyInTheDebugMode)
{
    expectSlidingRows(gui_Row_Squad_List, "squad");
    expectSlidingRows(gui_Row_Squad_RatingsList, "ratings");
    expectSlidingRows(gui_Row_Transfers_List, "transfers");
    expectSlidingRows(gui_Screen_FixturesRow, "fixtures");
    expectSlidingRows(gui_Screen_TableRow, "table");

    int debugButtons = 0;
    for (const Ref<GUIButton_Script>& button : everywhere<GUIButton_Script>()) {
        if (!button->object().name.starts_with("Button_Debug"))
            continue;
        ++debugButtons;
        EXPECT_TRUE(button->debugOnly) << button->object().name;
    }
    // The loop passes when no name starts with the prefix, so a renaming of the buttons would go
    // unnoticed without this count.
    EXPECT_GT(debugButtons, 0);
}

class LeagueSceneRules : public HubTest {
protected:
    // Takes the place of HubTest's SetUp: the league career is configured before the launch, and
    // the game is driven just as far as the choice of a country.
    void SetUp() override
    {
        app::configure({.isLeagueCareer = true});
        app::launch();
        drive({"until CHOOSE_COUNTRY"});
    }
};

TEST_F(LeagueSceneRules, NothingIsHiddenOrRewordedForTheTournament)
{
    const std::vector<Ref<GUIButton_Script>> buttons = everywhere<GUIButton_Script>();
    // The loop below proves nothing on a nearly empty scene, hence a floor for the number of
    // buttons.
    ASSERT_GT(buttons.size(), 100);
    for (const Ref<GUIButton_Script>& button : buttons)
        EXPECT_FALSE(button->TournamentHidden) << button->object().name;
    for (const Ref<GUILabel_Script>& label : everywhere<GUILabel_Script>())
        EXPECT_EQ(label->text_string_tournament, "") << label->object().name;
}

}
