/*
 * Opens the league hub and plays through it with taps and typed text, then checks how names are
 * treated: which labels interpret markup, what a blank player name turns into, and how club names
 * read from a save file are cleaned. Results are read from the game's shared state and its labels.
 */
#include "career/leagues/league.h"
#include "engine/core/objects/stage.h"
#include "engine/input/input.h"
#include "engine/text/unicode.h"
#include "engine/ui/graphics/label_3d.h"
#include "engine/ui/graphics/text.h"
#include "screens/all_screens.h"
#include "shell/save/club_names.h"
#include "shell/save/record.h"
#include "shell/texts/strings.h"
#include "squad/member.h"
#include "squad/team.h"
#include "support/hub_fixture.h"

#include <gmock/gmock.h>

#include <fstream>

using testing::UnorderedElementsAre;

namespace {

class Names : public HubTest {
protected:
    void SetUp() override { openLeagueHub(); }
};

// Recurses up to the root and joins the names on the way back down, so a root gives its bare name
// with no leading slash.
std::string pathOf(const Object& object)
{
    return object.parent() ? pathOf(*object.parent()) + "/" + object.name : object.name;
}

TEST_F(Names, OnlyTheGamesOwnWordingObeysMarkup)
{
    drive({"tap Button_Top_Side", "tap Button_Table", "wait 1"});
    std::vector<std::string> marked;
    for (const Object* root : stage::roots()) {
        for (const Ref<ui::Text>& text : root->getAllBelow<ui::Text>()) {
            if (text->style.hasMarkup)
                marked.push_back(pathOf(text->object()));
        }
        for (const Ref<Label3D>& label : root->getAllBelow<Label3D>())
            EXPECT_FALSE(label->style.hasMarkup) << pathOf(label->object());
    }
    // The match ignores order but is exact: a further text with markup fails the test, and so does
    // one of these three losing it.
    EXPECT_THAT(marked, UnorderedElementsAre("GUI_Overlay/Screen_Tutorial_Text/Lumatype_Text",
                                             "GUI_Overlay/Screen_Tutorial_NoBkg_Text/Lumatype_Text",
                                             "GUI_Overlay/Screen_Credits/ScrollView_Credits/Content/Lumatype_Text"));
}

TEST_F(Names, ANameOfBlanksIsNoNameAndTheGivenOneShowsAgain)
{
    drive({"tap Button_Bottom_Squad", "wait 1", "tap Row_02/Button", "until screen PLAYER", "tap Button_Player_Name",
           "tap InputField_FirstName"});
    input::feed::text("  ");
    drive({"wait 0.1", "tap InputField_Surname"});
    // The ideographic space U+3000 sits between two plain ones, so trimming only ASCII blanks
    // would leave a character and the surname would not come out empty.
    input::feed::text(" \u3000 ");
    drive({"wait 0.1", "tap Button_Player_Name"});
    ASSERT_TRUE(Soccer::selectedPlayer);
    const Member& man = *Soccer::selectedPlayer;
    EXPECT_EQ(man.nameFirstUserEdit, "");
    EXPECT_EQ(man.nameSurnameUserEdit, "");
    EXPECT_EQ(man.getName(),
              Strings_Name::getString(man.nameFirstID) + " " + Strings_Name::getString(man.nameSurnameID));
    EXPECT_EQ(GUI_Manager::gui_Screen_Player_Name_Text->text, unicode::toUpper(man.getName()));
}

TEST_F(Names, ClubNamesFromTheFileFollowTheRulesOfTyping)
{
    const TeamPtr first = Soccer::currentLeague->teams.at(0), second = Soccer::currentLeague->teams.at(1);
    // A copy, since the name itself may change once the file is applied.
    const std::string given = second->name;
    // The unnamed stream closes at the end of this statement, so the whole file is written before
    // Load reads it.
    std::ofstream(save::clubNames.path(), std::ios::binary)
        << "<?xml version=\"1.0\" encoding=\"utf-8\"?><ArrayOfSave_EditClubName>"
        << "<Save_EditClubName><team>" << first->team << "</team><nameEdit>  Ghost&#x1;&#xFFFE;"
        << std::string(1 << 20, 'x') << "</nameEdit></Save_EditClubName>"
        << "<Save_EditClubName><team>" << second->team << "</team><nameEdit> \t </nameEdit></Save_EditClubName>"
        << "</ArrayOfSave_EditClubName>";

    Soccer::edit_ClubNameList = Save_EditClubName::Load();
    Save_EditClubName::use_EditClubName();
    // "Ghost" takes 5 characters and x's fill the rest; with a limit of 12 there would be 7. The
    // leading blanks, U+0001 and U+FFFE are dropped without using up any of the length.
    EXPECT_EQ(first->name, "Ghost" + std::string(Save_EditClubName::longestName - 5, 'x'));
    EXPECT_EQ(second->name, given);
}

}
