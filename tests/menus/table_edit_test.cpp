#include "career/leagues/league.h"
#include "career/transfers.h"
#include "driver/eyes.h"
#include "engine/core/objects/stage.h"
#include "engine/input/input.h"
#include "engine/storage/files.h"
#include "engine/storage/xml.h"
#include "engine/ui/box.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/inspect.h"
#include "match/match.h"
#include "menus/rows/fixture_row.h"
#include "menus/rows/table_row.h"
#include "menus/rows/transfers_row.h"
#include "menus/widgets/button.h"
#include "screens/all_screens.h"
#include "screens/career/fixtures_screen.h"
#include "screens/hud/scoreboard.h"
#include "screens/squad/transfers_screen.h"
#include "screens/visibility.h"
#include "shell/game_state.h"
#include "shell/save/club_names.h"
#include "shell/save/news.h"
#include "shell/save/record.h"
#include "squad/member.h"
#include "squad/team.h"
#include "support/disk_files.h"
#include "support/hub_fixture.h"

#include <cerrno>
#include <functional>
#include <stdexcept>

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

using Football::Game_State;

/// Where a club's name is shown, and how the test reaches it from the hub once the club has been renamed.
struct NamePlace {
    std::string name;
    /// Whose club is renamed: the user's, or one of the league's.
    bool isOwnClub;
    /// Goes there and gives the label that shows the club's name.
    std::function<const ui::Text&(const std::string& name)> reach;
    /// What stands beside the name, which it must keep clear of.
    std::string neighbour = "";
};

std::ostream& operator<<(std::ostream& out, const NamePlace& place)
{
    return out << place.name;
}

class LongestName : public HubTest, public testing::WithParamInterface<NamePlace> {
protected:
    void SetUp() override { openLeagueHub(); }
};

/// The table's row of that club, counted from 1.
std::string rowOf(const TeamPtr& club)
{
    const auto& table = GUI_Manager::leagueTable;
    const auto found = std::ranges::find(table, club);
    return found == table.end() ? "" : fmt::format("Row_{:02}", found - table.begin() + 1);
}

/// A player on the market from a club of the league, as the table lists it.
MemberPtr offeredFromTheLeague()
{
    drive({"tap Button_Top_Side", "tap Button_Table", "wait 1", "tap Button_Table_Close", "wait 1",
           "tap Button_Bottom_Transfers", "wait 1"});
    for (const GUI_Manager::PlayerSelectTransfersRow& row : GUI_Manager::gui_Screen_Transfers_PlayerSelectRow) {
        if (row.player && !rowOf(Team::findTeam(row.player->team)).empty())
            return row.player;
    }
    return nullptr;
}

const ui::Text& inTheTable(const std::string& name)
{
    drive({"tap Button_Top_Side", "tap Button_Table", "wait 1"});
    const auto renamed = std::ranges::find(GUI_Manager::leagueTable, name, &Team::name);
    if (renamed == GUI_Manager::leagueTable.end())
        throw std::runtime_error("the table has no club of that name");
    return *GUI_Manager::gui_Screen_TableRow.at(renamed - GUI_Manager::leagueTable.begin() + 1)->columns[1];
}

const ui::Text& inTheFixtures(const std::string& name)
{
    drive({"tap Button_Top_Side", "tap Button_Fixtures", "wait 1"});
    const auto shows = [&](const Ref<Row_Fixture_Script>& row) {
        return GUI_Manager::isShown(row) && (row->column_02->text == name || row->column_06->text == name);
    };
    const auto row = std::ranges::find_if(GUI_Manager::gui_Screen_FixturesRow, shows);
    if (row == GUI_Manager::gui_Screen_FixturesRow.end())
        throw std::runtime_error("no fixture shows the club");
    return *((*row)->column_02->text == name ? (*row)->column_02 : (*row)->column_06);
}

const ui::Text& onTheMarket(const std::string& name)
{
    const MemberPtr member = offeredFromTheLeague();
    if (!member || Team::findTeam(member->team)->name != name)
        throw std::runtime_error("the renamed club has no player on the market");
    drive({"tap Button_Bottom_Transfers", "wait 1"});
    const auto& shown = GUI_Manager::gui_Screen_Transfers_PlayerSelectRow;
    const auto his = std::ranges::find(shown, member, &GUI_Manager::PlayerSelectTransfersRow::player);
    if (his == shown.end())
        throw std::runtime_error("his row is gone");
    return *stage::findIn<ui::Text>(his->row->object(), "Lumatype_Text_01");
}

const ui::Text& onTheScoreboard(const std::string&)
{
    driver::staging::kickOff();
    return *GUI_Manager::Score_TeamHome_text;
}

const ui::Text& inTheRatingsTitle(const std::string&)
{
    driver::staging::kickOff();
    Soccer::matchCurrent->score_teamPlayer = 1;
    Soccer::post(Game_State::MATCH_OVER_INIT);
    drive({"until SHOW_RATINGS 30", "wait 1"});
    return *GUI_Manager::gui_Screen_Squad_Ratings_Title;
}

/// A new career, which keeps the names that the player gave the clubs, at the choice of a club of the same league.
const ui::Text& inTheClubChoice(const std::string& name)
{
    drive({"tap Button_Top_Settings", "tap Button_Restart", "tap Button_RestartYes", "until CHOOSE_COUNTRY",
           "tap Button_ChooseCountry_Spain", "tap Button_Continue", "tap Button_ChooseLeague_1", "tap Button_Continue",
           "until CHOOSE_TEAM", "wait 1"});
    for (const Ref<GUIButton_Script>& button : GUI_Manager::gui_Screen_ChooseTeam_Team_Buttons) {
        if (button->object().isActive() && button->textMesh->text == name)
            return *button->textMesh;
    }
    throw std::runtime_error("no button shows the club");
}

// The longest name that the table's field takes, in the widest letters, is shown whole wherever the club's name is,
// upright and sideways, on a phone of the usual shape and on a longer one.
TEST_P(LongestName, IsShownWhole)
{
    const std::string widest(Save_EditClubName::longestName, 'W');
    const NamePlace& place = GetParam();
    TeamPtr club = Soccer::teamPlayer;
    if (!place.isOwnClub) {
        const MemberPtr offered = offeredFromTheLeague();
        ASSERT_TRUE(offered);
        club = Team::findTeam(offered->team);
    }
    drive({"tap Button_Top_Side", "tap Button_Table", "wait 1"});
    const std::string row = rowOf(club);
    ASSERT_FALSE(row.empty());
    renameInTheTable(row, widest);
    ASSERT_EQ(club->name, widest);
    drive({"tap Button_Table_Close", "wait 1"});

    const ui::Text& label = place.reach(widest);
    for (const std::string size : {"1080x2340", "2340x1080", "720x1280", "1280x720"}) {
        SCOPED_TRACE(size);
        drive({"resize " + size, "wait 1"});
        ASSERT_EQ(label.text, widest);
        const TextLayout& layout = label.layoutIn(ui::areaOf(label.object()).size);
        EXPECT_FALSE(layout.isCut) << "at " << layout.size;
        if (place.neighbour.empty())
            continue;
        const std::vector<ui::ShownObject> shown = ui::shownObjects();
        const auto name = std::ranges::find(shown, &label.object(), [](const auto& one) { return one.object.get(); });
        ASSERT_NE(name, shown.end());
        const std::vector<ui::ShownObject> neighbours = driver::findShown(place.neighbour);
        ASSERT_FALSE(neighbours.empty()) << place.neighbour << " is not shown";
        for (const ui::ShownObject& beside : neighbours) {
            const Rect a = name->rect, b = beside.rect;
            EXPECT_TRUE(a.xMax() <= b.xMin() || b.xMax() <= a.xMin() || a.yMax() <= b.yMin() || b.yMax() <= a.yMin())
                << "the name's box overlaps " << beside.object->path();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Places, LongestName,
                         testing::Values(NamePlace{"Table", true, inTheTable},
                                         NamePlace{"Fixtures", true, inTheFixtures},
                                         NamePlace{"Market", false, onTheMarket},
                                         NamePlace{"Scoreboard", true, onTheScoreboard},
                                         NamePlace{"RatingsTitle", true, inTheRatingsTitle, "Image_SubsRemaining"},
                                         NamePlace{"ClubChoice", true, inTheClubChoice}),
                         [](const testing::TestParamInfo<NamePlace>& info) { return info.param.name; });

}
