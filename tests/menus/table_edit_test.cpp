#include "career/leagues/league.h"
#include "career/transfers.h"
#include "engine/core/objects/stage.h"
#include "engine/input/input.h"
#include "engine/storage/files.h"
#include "engine/storage/xml.h"
#include "engine/ui/box.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "menus/rows/fixture_row.h"
#include "menus/rows/table_row.h"
#include "menus/rows/transfers_row.h"
#include "screens/all_screens.h"
#include "screens/career/fixtures_screen.h"
#include "screens/squad/transfers_screen.h"
#include "screens/visibility.h"
#include "shell/save/club_names.h"
#include "shell/save/news.h"
#include "shell/save/record.h"
#include "squad/member.h"
#include "squad/team.h"
#include "support/disk_files.h"
#include "support/hub_fixture.h"

#include <cerrno>

namespace {

class TableEdit : public HubTest {
protected:
    void SetUp() override { openLeagueHub(); }
};

/// The club in that row of the table renamed, from the table.
void renameInTheTable(const std::string& row, const std::string& name)
{
    drive({"tap " + row, "wait 0.5"});
    input::feed::text(name);
    drive({"wait 0.1", "tap " + row + "/Image_FinishEdit", "wait 0.5"});
}

// A turn of the device keeps a club's name being typed; closing the table leaves it, and the table opens afresh
// with the club's name as it was.
TEST_F(TableEdit, OutlastsATurnButNotTheTablesClosing)
{
    drive({"tap Button_Top_Side", "tap Button_Table", "wait 1", "tap Row_03"});
    input::feed::text("Fo");
    drive({"wait 0.1", "resize 720x1280", "wait 1"});
    const Row_Table_Script& row = *GUI_Manager::gui_Screen_TableRow.at(3);
    ASSERT_TRUE(GUI_Manager::isShown(row.editClubName));
    input::feed::text("o");
    drive({"wait 0.1"});
    EXPECT_EQ(row.editClubName->text, "Foo");

    const std::string before = GUI_Manager::leagueTable.at(2)->name;
    drive({"tap Button_Table_Close", "until paused false", "wait 1", "tap Button_Top_Side", "tap Button_Table",
           "wait 1"});
    EXPECT_FALSE(GUI_Manager::isShown(row.editClubName));
    EXPECT_FALSE(GUI_Manager::isShown(row.editClubName_FinishEdit));
    EXPECT_EQ(GUI_Manager::leagueTable.at(2)->name, before);
}

// A new name that the disk will not take is the player's news, and the names' next save keeps it with the rest.
TEST_F(TableEdit, ANameThatCannotBeSavedIsToldAndTheNextSaveKeepsIt)
{
    // As a relaunch would find them: the storage layer would show a step that it still carries.
    const auto namesOnDisk = [] {
        std::vector<std::string> names;
        if (!std::filesystem::is_regular_file(save::clubNames.path()))
            return names;
        for (const Save_EditClubName& edit :
             xml::fromText<std::vector<Save_EditClubName>>(onDisk(save::clubNames.path())))
            names.push_back(edit.nameEdit);
        return names;
    };
    drive({"tap Button_Top_Side", "tap Button_Table", "wait 1"});
    save::forgetNews();
    storage::refuseCalls([](storage::Call call, const std::filesystem::path& file) {
        return call == storage::Call::Write && file.filename().string().starts_with("SAVE_EDIT_CLUBNAME") ? ENOSPC : 0;
    });
    renameInTheTable("Row_03", "Foo");
    storage::refuseCalls({});
    ASSERT_EQ(std::ranges::count(save::toldThisRun(), save::News::SaveFailed, &save::Tidings::news), 1);
    EXPECT_EQ(namesOnDisk(), std::vector<std::string>{});

    renameInTheTable("Row_05", "Bar");
    EXPECT_EQ(namesOnDisk(), (std::vector<std::string>{"Foo", "Bar"}));
}

}

namespace {

/// Upright and sideways, the label shows all of `name`, nothing cut.
void expectShownWholeEitherWayUp(const ui::Text& label, const std::string& name)
{
    for (const std::string size : {"720x1280", "1280x720"}) {
        SCOPED_TRACE(size);
        drive({"resize " + size, "wait 1"});
        ASSERT_EQ(label.text, name);
        const TextLayout& layout = label.layoutIn(ui::areaOf(label.object()).size);
        EXPECT_FALSE(layout.isCut) << "at " << layout.size;
    }
}

// The longest name that the field takes, in the widest letters, is shown whole in the table either way up.
TEST_F(TableEdit, TheLongestNameIsShownWhole)
{
    const std::string widest(Save_EditClubName::longestName, 'W');
    drive({"tap Button_Top_Side", "tap Button_Table", "wait 1"});
    renameInTheTable("Row_03", widest);
    const auto renamed = std::ranges::find(GUI_Manager::leagueTable, widest, &Team::name);
    ASSERT_NE(renamed, GUI_Manager::leagueTable.end());
    const ui::Text& cell =
        *GUI_Manager::gui_Screen_TableRow.at(renamed - GUI_Manager::leagueTable.begin() + 1)->columns[1];
    expectShownWholeEitherWayUp(cell, widest);
}

// The renamed club's fixture shows that longest name whole on its side of the row, either way up.
TEST_F(TableEdit, TheLongestNameIsShownWholeInTheFixtures)
{
    const std::string widest(Save_EditClubName::longestName, 'W');
    drive({"tap Button_Top_Side", "tap Button_Table", "wait 1"});
    renameInTheTable("Row_03", widest);
    drive({"tap Button_Table_Close", "wait 1", "tap Button_Top_Side", "tap Button_Fixtures", "wait 1"});
    const auto shows = [&](const Ref<Row_Fixture_Script>& row) {
        return GUI_Manager::isShown(row) && (row->column_02->text == widest || row->column_06->text == widest);
    };
    const auto row = std::ranges::find_if(GUI_Manager::gui_Screen_FixturesRow, shows);
    ASSERT_NE(row, GUI_Manager::gui_Screen_FixturesRow.end());
    const ui::Text& name = *((*row)->column_02->text == widest ? (*row)->column_02 : (*row)->column_06);
    expectShownWholeEitherWayUp(name, widest);
}

// A player on the market shows the longest name of his club whole, either way up.
TEST_F(TableEdit, TheLongestNameIsShownWholeOnTheMarket)
{
    const std::string widest(Save_EditClubName::longestName, 'W');
    drive({"tap Button_Top_Side", "tap Button_Table", "wait 1", "tap Button_Table_Close", "wait 1",
           "tap Button_Bottom_Transfers", "wait 1"});
    const auto& shown = GUI_Manager::gui_Screen_Transfers_PlayerSelectRow;
    const auto inLeague = [](const GUI_Manager::PlayerSelectTransfersRow& row) {
        const auto& table = GUI_Manager::leagueTable;
        return row.player && std::ranges::find(table, Team::findTeam(row.player->team)) != table.end();
    };
    const auto offered = std::ranges::find_if(shown, inLeague);
    ASSERT_NE(offered, shown.end());
    const MemberPtr member = offered->player;
    const auto club = std::ranges::find(GUI_Manager::leagueTable, Team::findTeam(member->team));
    const std::string row = fmt::format("Row_{:02}", club - GUI_Manager::leagueTable.begin() + 1);
    drive({"tap Button_Top_Side", "tap Button_Table", "wait 1"});
    renameInTheTable(row, widest);
    drive({"tap Button_Table_Close", "wait 1", "tap Button_Bottom_Transfers", "wait 1"});
    const auto his = std::ranges::find(shown, member, &GUI_Manager::PlayerSelectTransfersRow::player);
    ASSERT_NE(his, shown.end());
    const ui::Text& name = *stage::findIn<ui::Text>(his->row->object(), "Lumatype_Text_01");
    expectShownWholeEitherWayUp(name, widest);
}

}
